#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// The city map, on which the player sees the company's offices and travels between them.
void RegisterMapScene();

class MainPanel;
/// Dims the office and shows the HUD's map button with a word on what the map is for; either button opens the map.
void BuildMapOnBoard(Object& root, MainPanel& hud);

} // namespace Quillmont
