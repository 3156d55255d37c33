/*
 * Places a pointer over a step's goal, lets the camera glance at it for a set time, and tells
 * listeners when the step starts and finishes.
 */
#include "game/missions/StepView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Quillmont {

void TutorialPoint::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void StepView::ShowAt(const GuideStep& step) {
    _point->SetPoint(*step.tutorialPoint);
    OnStart();
    _point->Self().Show();
    if (step.cameraMovement) Glance();
    // Only the glance ends here; the pointer stays until HidePointer or Hide.
    _point->After(_timer, [this] { OnComplete(); });
    shown = true;
}

void StepView::ShowWithoutPoint() {
    OnStart();
    shown = true;
}

void StepView::Glance() {
    _cameraBlender->follow = _cameraBlender->lookAt = _point->GetPoint();
    _cameraBlender->Self().Show();
}

void StepView::Hide() {
    HidePointer();
    StopAllRoutines();
    OnFinish();
}

void StepView::HidePointer() {
    OnComplete();
    _point->Self().Hide();
}

void StepView::OnComplete() {
    _cameraBlender->Self().Hide();
}

void ListenOnce(Component& owner, Notification<>& notification, std::function<void()> task) {
    // Listen returns the id only after the handler has been built, so both share a slot that is
    // filled in afterwards.
    const auto id = std::make_shared<ListenerId>();
    *id = owner.Listen(notification, [&notification, id, task = std::move(task)] {
        notification.Remove(*id);
        task();
    });
}

} // namespace Quillmont
