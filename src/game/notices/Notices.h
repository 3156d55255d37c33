#pragma once

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// A line that flashes up for half a second.
class ErrorNotification final : public WindowWithResult<> {
public:
    void SetMessage(std::string text);

    Ref<Text> missionText;
};

/// A line that stays for three seconds, and then goes without a result.
class MissionNotification final : public WindowWithResult<> {
public:
    void SetMessage(std::string text);

    Ref<Text> missionText;

private:
    void OnEnabled() override { StartRoutine(Expire()); }
    void OnClose() override {}
    Routine Expire();
};

/// Says that no advert is ready. It is not a window, so it shows over any that is open.
class AdsNotReadyPopUp final : public Component {
public:
    static constexpr const char* kTemplate = "AdsNotReadyPopUp";

    void ClosePanel() { Self().Destroy(); }
};

namespace WindowHelper {

void ShowErrorNotification(const std::string& notificationText, WindowShowType rule);
void ShowMissionNotification(const std::string& notificationText, WindowShowType rule);

} // namespace WindowHelper
} // namespace Quillmont
