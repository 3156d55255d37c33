#pragma once

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Light;
}

namespace Quillmont {

/// Says that the device is offline. Reconnecting is the only way out, since nothing else brings the light back.
class InternetPopup final : public WindowWithResult<> {
public:
    void ReconnectBtn();
};

/// Blacks the office out when an advert is asked for while the device is offline.
class InternetConnectionChecker final : public Component {
public:
    static constexpr Color kDaylight{1, 0.9914f, 0.9f};

    void CheckInternet();
    /// Restores the office and loads adverts, without asking whether the network is back.
    void CheckReconnection();

    Ref<Light> dirLight;
    Ref<Object> joyStick;

private:
    void OnEnabled() override;
    void ShowNotice();
    /// Brings the notice back after another window has replaced it, since its button is the only way out of the dark.
    void RestoreNotice();

    bool _offline = false;
};

} // namespace Quillmont
