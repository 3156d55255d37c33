#pragma once

#include <functional>
#include <string>

namespace Corvex {

class IAdsSDK;

using AdCallback = std::function<void()>;

/// The one door through which the game asks for adverts. Until a service has subscribed, it does nothing at all.
///
/// At most one of a request's callbacks runs: `onReward` when the advert has paid, `onError` at once if none is ready,
/// or later if it cannot be displayed or a newer request replaces it. They may run after the caller is gone, so they
/// should hold a `Ref` to it. The placement only labels analytics events.
class AdsController {
public:
    static void SubscribeAdsService(IAdsSDK& adsSDK);
    static void UnSubscribeAdsService(IAdsSDK& adsSDK);

    static void ShowRewardVideo(const AdCallback& onReward, const AdCallback& onError, const std::string& placement);
    /// Pays when it is closed.
    static void ShowRewardedInterstetial(const AdCallback& onReward, const AdCallback& onError,
                                         const std::string& placement);
    static void ShowBanner(const std::string& placement);

    static bool IsRewardAvailable();
    static bool IsAdsRemoved();
    /// Hides the banner whatever the argument is.
    static void RemoveAds(bool isPurchase);

private:
    bool _isadsremoved = false;
};

} // namespace Corvex
