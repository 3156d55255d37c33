#pragma once

#include "engine/scene/Component.h"
#include "packages/Corvex.h"
#include "packages/ads/AdsController.h"

namespace Corvex {

/// An advert service, as `AdsController` sees it.
class IAdsSDK {
public:
    virtual ~IAdsSDK() = default;

    virtual void Initialize() = 0;
    virtual void ShowRewardVideo(const AdCallback& onReward, const AdCallback& onError,
                                 const std::string& placement) = 0;
    virtual void ShowRewardedInterstetial(const AdCallback& onReward, const AdCallback& onError,
                                          const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual bool IsRewardAdAvailable() const = 0;
    virtual bool IsRewardedInterstitialAvailable() const = 0;
    virtual void RemoveAds() = 0;
    virtual bool IsAdsRemoved() const = 0;
};

/// An advert service on a scene object, which leaves the facade when it is destroyed.
class AdsSDKBase : public Component, public IAdsSDK {
private:
    void OnDestroyed() override { AdsController::UnSubscribeAdsService(*this); }
};

} // namespace Corvex
