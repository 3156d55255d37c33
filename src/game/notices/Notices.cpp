/*
 * Shows short notices that close themselves: the helpers open a window of the matching type and
 * fill in its text through a callback, and timers in the notices do the rest.
 */
#include "game/notices/Notices.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {
namespace {

constexpr float kErrorSeconds = 0.5f;
constexpr float kMissionSeconds = 3;
constexpr float kMissionExitSeconds = 1;

} // namespace

void ErrorNotification::SetMessage(std::string text) {
    missionText->SetText(std::move(text));
    // The half second counts from the moment the text is set, not from the opening of the window.
    After(kErrorSeconds, [this] { Close(); });
}

void MissionNotification::SetMessage(std::string text) {
    missionText->SetText(std::move(text));
}

Routine MissionNotification::Expire() {
    // The notice lasts 4 seconds in all: 3 for reading, then 1 for the hide animation, which Close
    // would cut short if it came sooner.
    co_await Seconds(kMissionSeconds);
    animator->SetTrigger("hide");
    animationOut = false;
    co_await Seconds(kMissionExitSeconds);
    Close();
}

void WindowHelper::ShowErrorNotification(const std::string& notificationText, WindowShowType rule) {
    Show<ErrorNotification>(WindowType::ErrorNotification, rule,
                            [&](ErrorNotification& notice) { notice.SetMessage(notificationText); });
}

void WindowHelper::ShowMissionNotification(const std::string& notificationText, WindowShowType rule) {
    Show<MissionNotification>(WindowType::Notification, rule,
                              [&](MissionNotification& notice) { notice.SetMessage(notificationText); });
}

} // namespace Quillmont
