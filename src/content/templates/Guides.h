#pragma once

#include "game/kernel/OfficeModel.h"
#include "game/missions/StepView.h"

// What shows the player the way.

namespace Engine {
class UiParent;
}

namespace Quillmont {

class MissionBar;

/// Gives the view its bobbing arrow, the marker at the screen's edge and the rig for its glance.
void AddPointer(StepView& view);
/// Needs the player. It starts hidden.
void AddGuideLine(Object& root, OfficeModel& model);
/// It starts hidden.
MissionBar& AddMissionBar(Object& hud);
/// A tapping hand whose fingertip is at the returned object's place, pointing from the left where the screen's right
/// edge would cut it. It takes no touches.
Object& AddTutorialHand(UiParent parent, int sortingOrder);

} // namespace Quillmont
