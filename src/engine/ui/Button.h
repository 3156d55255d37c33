#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Tells its listeners of a tap.
class Button final : public Control {
public:
    /// Calls the listeners, as a tap does.
    void Click() {
        // Both lists are copied first, so that what an authored listener adds waits for the next click.
        Notification<> authored = onClickAuthored;
        Notification<> added = onClick;
        authored();
        added();
    }
    void RemoveAllListeners() { onClick.Clear(); }

    Notification<> onClickAuthored; ///< Wired when the button is built; they run first, and stay.
    Notification<> onClick;         ///< Added and removed while the game runs.

private:
    void OnTap() override { Click(); }
};

} // namespace Engine
