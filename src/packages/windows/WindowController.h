#pragma once

#include <vector>

#include "packages/windows/Window.h"

namespace Corvex {

/// What happens to windows. Listeners stay across scenes.
struct WindowEvents {
    Notification<Window&> onDialogOpen;
    Notification<Window&> onDialogStartClosing;
    Notification<Window&> onAnimationIn;
    Notification<Window&> onAnimationOut; ///< The window is being destroyed.
    Notification<> OnScreenClear;
};

/// Makes a new window from the template that is named after its kind.
class WindowFactory {
public:
    /// A kind with no such template is reported, and gives no window.
    static Ref<Window> GetWindowAsync(WindowType kind);
};

/// Keeps the stack of a scene's windows, and shows the top one again whenever a window is destroyed.
class WindowController final : public Component {
public:
    /// A new window, not yet shown.
    static Ref<Window> GetDialogAsync(WindowType kind) { return WindowFactory::GetWindowAsync(kind); }
    static void ShowDialog(Ref<Window> window, WindowShowType rule);
    static void ShowDialogAsync(WindowType kind, WindowShowType rule) { ShowDialog(GetDialogAsync(kind), rule); }
    static void CloseCurrentDialog();
    /// Only if the current window is of that kind.
    static void CloseDialog(WindowType kind);

    /// The window shown last. It stays current while its exit plays.
    static Ref<Window> CurrentWindow();
    static bool IsDialogShowing() { return bool(CurrentWindow()); }
    static bool IsDialogShowing(WindowType kind);
    /// Bottom first.
    static std::vector<Ref<Window>> Dialogs();
    static int CurrentWindowSortOrder() { return int(Dialogs().size()); }
    static WindowEvents& Events() { return Runtime::Get<WindowEvents>(); }

private:
    static WindowController& OfScene();

    void OnEnabled() override;
    void OnDialogClosed(Window& window);
    void OnDialogHide(Window& window);

    std::vector<Ref<Window>> dialogs;
    Ref<Window> currentWindow;
};

} // namespace Corvex
