/*
 * Shows a scene's windows one above the other and brings the next one back when one goes. A window
 * made by GetWindowAsync becomes current in ShowDialog, leaves the stack when it starts closing,
 * and gives way to the top of the stack when its exit animation ends. The static methods share one
 * controller, which ShowDialog creates on demand, while the queries answer with nothing as long as
 * it is absent.
 */
#include "packages/windows/WindowController.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Corvex {
namespace {

/// Absent until the scene shows its first window.
Ref<WindowController>& Controller() {
    return Runtime::Get<Ref<WindowController>>();
}

} // namespace

Ref<Window> WindowFactory::GetWindowAsync(WindowType kind) {
    const std::string key = NameOf(kind);
    const Ref<Window> window = Templates::Has(key) ? Instantiate(Templates::Get(key)).Find<Window>() : nullptr;
    if (window) {
        window->mType = kind;
    } else {
        Errors::Report("there is no template with a window for " + key);
    }
    return window;
}

WindowController& WindowController::OfScene() {
    if (!Controller()) Controller() = Scenes::Root().AddChild("UIController").Add<WindowController>();
    return *Controller();
}

void WindowController::ShowDialog(Ref<Window> window, WindowShowType rule) {
    if (!window) return;
    WindowController& self = OfScene();
    if (const Ref<Window> current = self.currentWindow) {
        // The window already exists by now, so refusing it means destroying it.
        if (rule == WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING) return window->Destroy();
        if (rule == WindowShowType::REPLACE_CURRENT) current->Close();
        if (rule == WindowShowType::STACK) current->Hide();
    }
    // SHOW_PREVIOUS comes from OnDialogHide with a window that is still on the stack. Pushing it
    // again would list it twice.
    if (rule != WindowShowType::SHOW_PREVIOUS) self.dialogs.push_back(window);
    self.currentWindow = window;
    window->Show();
}

void WindowController::CloseCurrentDialog() {
    if (const Ref<Window> current = CurrentWindow()) current->Close();
}

void WindowController::CloseDialog(WindowType kind) {
    if (IsDialogShowing(kind)) CloseCurrentDialog();
}

Ref<Window> WindowController::CurrentWindow() {
    return Controller() ? Controller()->currentWindow : nullptr;
}

bool WindowController::IsDialogShowing(WindowType kind) {
    return IsDialogShowing() && CurrentWindow()->Type() == kind;
}

std::vector<Ref<Window>> WindowController::Dialogs() {
    if (!Controller()) return {};
    // Empty references are dropped first, so that neither callers nor CurrentWindowSortOrder count
    // them.
    std::erase(Controller()->dialogs, Ref<Window>());
    return Controller()->dialogs;
}

void WindowController::OnEnabled() {
    WhileEnabled(Events().onDialogStartClosing, &WindowController::OnDialogClosed);
    WhileEnabled(Events().onAnimationOut, &WindowController::OnDialogHide);
}

void WindowController::OnDialogClosed(Window& window) {
    std::erase(dialogs, Ref<Window>(window));
}

void WindowController::OnDialogHide(Window& window) {
    // Does nothing if the window left the stack when it started closing. Otherwise it must go now,
    // or it could be chosen as its own successor.
    OnDialogClosed(window);
    if (const auto left = Dialogs(); !left.empty()) return ShowDialog(left.back(), WindowShowType::SHOW_PREVIOUS);
    currentWindow = nullptr;
    Events().OnScreenClear();
}

} // namespace Corvex
