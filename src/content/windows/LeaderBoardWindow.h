#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

class MainPanel;

void RegisterLeaderBoardWindow();

/// Dims the game and points at the HUD's trophy. Its buttons end the introduction and open the leaderboard.
void BuildLeaderBoardOnBoard(Object& root, MainPanel& hud);

} // namespace Quillmont
