/*
 * Aims a view's pointer in the world and delays the follow-up steps: hiding a glance, or drawing
 * the guide line again.
 */
#include "game/missions/Mission.h"

#include "game/missions/MissionCreator.h"

namespace Quillmont {
namespace {

constexpr float kTapGlanceSeconds = 2;
constexpr float kGuideLinePause = 1;
constexpr float kSamePlace = 1e-5f;

} // namespace

void Mission::ShowwWithoutArrow() {
    Self().Show();
    _point->SetPoint(*_model->tutorialPoint);
    OnStart();
    Glance();
}

void Mission::DeactiveCamera() {
    After(kTapGlanceSeconds, [this] { Self().Hide(); });
}

void Mission::ChangePointer(Object& point) {
    // A target at the same place returns early, so its guide line is not hidden and started again.
    if (Distance(point.Position(), _point->GetPoint().Position()) < kSamePlace) return;
    _point->SetPoint(point);
    MissionCreator::HideGuidLine();
    if (!_model->showIndicator) return;
    After(kGuideLinePause, [target = Ref<Object>(point)] { MissionCreator::ShowGuidLine(*target); });
}

} // namespace Quillmont
