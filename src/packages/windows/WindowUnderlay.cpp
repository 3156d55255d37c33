#include "packages/windows/WindowUnderlay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "packages/windows/WindowController.h"

namespace Corvex {
namespace {

constexpr float kFadeInSeconds = 0.15f;

} // namespace

void WindowUnderlay::OnEnabled() {
    WhileEnabled(underlayButton->onClick, &WindowController::CloseCurrentDialog);
    WhileEnabled(WindowController::Events().onDialogOpen, &WindowUnderlay::OnDialogOpen);
    WhileEnabled(WindowController::Events().OnScreenClear, [this] { underlay->SetEnabled(false); });
}

void WindowUnderlay::OnDialogOpen(Window& window) {
    if (!underlay->IsEnabled()) {
        underlay->SetAlpha(0);
        UiTween::Fade(*underlay, 1, kFadeInSeconds).Unscaled();
    }
    underlay->SetEnabled(window._overlayBackground);
    underlayButton->interactable = window.enableEscape;
    mCanvas->sortingOrder = window.GetCanvas().sortingOrder - 1;
    // That is the order of the window below too, and of equals the one shown last is in front.
    mCanvas->SetEnabled(false);
    mCanvas->SetEnabled(true);
}

} // namespace Corvex
