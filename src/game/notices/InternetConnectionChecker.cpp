/*
 * Darkens the office and takes the joystick away when an advert is requested offline, and undoes
 * both when the player presses reconnect. The popup and the checker meet only through the
 * reconnect event. The _offline flag links the two states: while it is set, the notice returns
 * whenever the screen clears.
 */
#include "game/notices/InternetConnectionChecker.h"

#include "engine/render/Light.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/services/MaxAdsProxy.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdEventListener.h"
#include "packages/services/DeviceServices.h"

namespace Quillmont {
namespace {

constexpr float kNoticeReturnSeconds = 0.2f;

} // namespace

void InternetPopup::ReconnectBtn() {
    Simulation::Schedule<ReconnectInternetEvent>();
    Close();
}

void InternetConnectionChecker::OnEnabled() {
    WhileEnabled(RewardedAdsEventListener::Instance().OnRequestToShow, &InternetConnectionChecker::CheckInternet);
    WhileEnabled(RewardedInterstitialEventListener::Instance().OnRequestToShow,
                 &InternetConnectionChecker::CheckInternet);
    WhileEnabled(ReconnectInternetEvent::OnExecute(), &InternetConnectionChecker::CheckReconnection);
    WhileEnabled(WindowController::Events().OnScreenClear, &InternetConnectionChecker::RestoreNotice);
}

void InternetConnectionChecker::CheckInternet() {
    if (Reachability::IsReachable()) return;
    _offline = true;
    dirLight->color = Color::Hex(0);
    ShowNotice();
    joyStick->Hide();
}

void InternetConnectionChecker::ShowNotice() {
    // Repeated advert requests while offline must not open the notice a second time.
    if (WindowController::IsDialogShowing(WindowType::InternetPopup)) return;
    WindowController::ShowDialogAsync(WindowType::InternetPopup,
                                      WindowHelper::Interrupting(WindowShowType::REPLACE_CURRENT));
}

void InternetConnectionChecker::RestoreNotice() {
    // Both conditions are read after the delay, so a reconnection or a new window in the meantime
    // keeps the notice away.
    After(kNoticeReturnSeconds, [this] {
        if (_offline && !WindowController::IsDialogShowing()) ShowNotice();
    });
}

void InternetConnectionChecker::CheckReconnection() {
    // Left set, this would bring the notice back 0.2 seconds after its own closing clears the
    // screen.
    _offline = false;
    dirLight->color = kDaylight;
    joyStick->Show();
    MaxAdsProxy::ReloadAds();
}

} // namespace Quillmont
