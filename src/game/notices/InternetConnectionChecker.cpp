#include "game/notices/InternetConnectionChecker.h"

#include "engine/render/Light.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/services/MaxAdsProxy.h"
#include "packages/ads/AdEventListener.h"
#include "packages/services/DeviceServices.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

void InternetPopup::ReconnectBtn() {
    Simulation::Schedule<ReconnectInternetEvent>();
    Close();
}

void InternetConnectionChecker::OnEnabled() {
    WhileEnabled(RewardedAdsEventListener::Instance().OnRequestToShow, &InternetConnectionChecker::CheckInternet);
    WhileEnabled(RewardedInterstitialEventListener::Instance().OnRequestToShow,
                 &InternetConnectionChecker::CheckInternet);
    WhileEnabled(ReconnectInternetEvent::OnExecute(), &InternetConnectionChecker::CheckReconnectInternet);
}

void InternetConnectionChecker::CheckInternet() {
    if (Reachability::IsReachable()) return;
    dirLight->color = Color::Hex(0);
    WindowController::ShowDialogAsync(WindowType::InternetPopup, WindowShowType::REPLACE_CURRENT);
    joyStick->Hide();
}

void InternetConnectionChecker::CheckReconnectInternet() {
    dirLight->color = kDaylight;
    joyStick->Show();
    MaxAdsProxy::ReloadAds();
}

} // namespace Quillmont
