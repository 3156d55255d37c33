#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Engine {
class Button;
}

namespace Quillmont {

class MainPanel;

void RegisterQuestWindows();

/// Dims the game and points at the HUD's to-do button. Its buttons end the introduction and open the to-do list.
void BuildToDoOnBoard(Object& root, MainPanel& hud);
/// The count of the quests that wait to be claimed, on a button that opens the to-do list.
void AddQuestBadge(Button& button);

} // namespace Quillmont
