// The welcome that a later office shows at the first visit, with its gift.
#pragma once

#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {

inline bool WelcomeShows() {
    return WindowController::IsDialogShowing(WindowType::Office2WelcomePopUp);
}

/// Taps its claim as an eager player does: twice at once, then again a moment later. Whether it has closed after.
inline bool ClaimWelcomeEagerly(Play& play) {
    play.Wait(0.5);
    play.Tap("Office2WelcomePopUp/claim");
    play.Tap("Office2WelcomePopUp/claim");
    play.Wait(0.3);
    play.Tap("Office2WelcomePopUp/claim");
    return play.RunUntil([] { return !WelcomeShows(); }, 8);
}

} // namespace Quillmont
