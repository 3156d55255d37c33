/*
 * Passes the game's advert requests on to the subscribed services. The services and the removed
 * flag live in the runtime, so the static calls share one state per runtime.
 */
#include "packages/ads/AdsController.h"

#include "packages/ads/AdsSDKBase.h"
#include "packages/utility/SafeInvoke.h"
#include "packages/utility/ServiceList.h"

namespace Corvex {
namespace {

ServiceList<IAdsSDK>& Services() {
    return Runtime::Get<ServiceList<IAdsSDK>>();
}

} // namespace

void AdsController::SubscribeAdsService(IAdsSDK& adsSDK) {
    Services().Subscribe(adsSDK);
}

void AdsController::UnSubscribeAdsService(IAdsSDK& adsSDK) {
    Services().Unsubscribe(adsSDK, "ads service");
}

void AdsController::ShowRewardVideo(const AdCallback& onReward, const AdCallback& onError,
                                    const std::string& placement) {
    Log::Info("ADDDDD");
    SafeInvoke(Services().Bound(), &IAdsSDK::ShowRewardVideo, onReward, onError, placement);
}

void AdsController::ShowRewardedInterstetial(const AdCallback& onReward, const AdCallback& onError,
                                             const std::string& placement) {
    SafeInvoke(Services().Bound(), &IAdsSDK::ShowRewardedInterstetial, onReward, onError, placement);
}

void AdsController::ShowBanner(const std::string& placement) {
    SafeInvoke(Services().Bound(), &IAdsSDK::ShowBanner, placement);
}

bool AdsController::IsRewardAvailable() {
    const auto& services = Services().Bound();
    // The last service in the list answers for all of them; an empty list means no reward.
    return !services.empty() && services.back()->IsRewardAdAvailable();
}

bool AdsController::IsAdsRemoved() {
    return Runtime::Get<AdsController>()._isadsremoved;
}

void AdsController::RemoveAds(bool isPurchase) {
    // Set before the services are told, so one that asks `IsAdsRemoved` during the call sees the
    // new value.
    Runtime::Get<AdsController>()._isadsremoved = isPurchase;
    // Loops over a copy, because a service that subscribes or leaves during the call would change
    // the list itself.
    for (const Ref<IAdsSDK>& service : std::vector(Services().Bound())) service->RemoveAds();
}

} // namespace Corvex
