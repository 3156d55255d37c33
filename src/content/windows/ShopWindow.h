#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

class MainPanel;

void RegisterShopWindow();
/// The boss's word that the shop has opened, over the HUD's shop button. It starts hidden.
void BuildShopOnBoard(Object& root, MainPanel& hud);

} // namespace Quillmont
