#include "packages/windows/Window.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "packages/windows/WindowController.h"

namespace Corvex {

Canvas& Window::GetCanvas() const {
    return Self().Get<Canvas>();
}

void Window::OnCreated() {
    if (!animator) animator = Self().Find<Animator>();
    if (!animator) animationIn = animationOut = false;
}

void Window::OnFirstFrame() {
    if (_isPersistent) Self().KeepAcrossScenes();
}

void Window::OnUpdate() {
    if (enableEscape && Input::BackHeld()) Close();
}

void Window::Show() {
    Self().Show();
    GetCanvas().sortingOrder = WindowController::CurrentWindowSortOrder();
    if (!std::exchange(isShowing, true) && openSound) Audio::PlayEffect(openSound);
    _pendingStep.Stop();
    _pendingStep = After(2 * Time::Delta(), [this] { PlayEntry(); });
    WindowController::Events().onDialogOpen(*this);
}

void Window::PlayEntry() {
    if (!animationIn) return WindowController::Events().onAnimationIn(*this);
    _pendingStep = After(Trigger("show"), [this] { WindowController::Events().onAnimationIn(*this); });
}

void Window::Hide() {
    if (_closing) return;
    isShowing = false;
    _pendingStep.Stop();
    _pendingStep = After(PlayExit(), [this] { Self().Hide(); });
}

void Window::Close() {
    if (std::exchange(_closing, true)) return;
    StartLeaving();
    isShowing = false;
    _pendingStep.Stop();
    WindowController::Events().onDialogStartClosing(*this);
    if (Self().IsActiveInHierarchy()) {
        After(PlayExit(), [this] { Destroy(); });
    } else {
        Destroy();
    }
    OnClose();
}

void Window::Destroy() {
    _closing = _leaving = true;
    WindowController::Events().onAnimationOut(*this);
    if (mType) Self().Destroy();
}

bool Window::StartLeaving() {
    if (std::exchange(_leaving, true)) return false;
    const Ref<CanvasGroup> group = Self().Find<CanvasGroup>();
    (group ? *group : Self().Add<CanvasGroup>()).interactable = false;
    if (isShowing && closeSound) Audio::PlayEffect(closeSound);
    return true;
}

float Window::PlayExit() {
    return animationOut && animator && animator->HasTrigger("hide") ? Trigger("hide") : 0;
}

float Window::Trigger(std::string_view name) {
    const float lengthOfStateLeft = animator->StateLength();
    animator->SetTrigger(name);
    return lengthOfStateLeft;
}

} // namespace Corvex
