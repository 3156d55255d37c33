#pragma once

#include "game/Quillmont.h"
#include "packages/ads/AdMediation.h"
#include "packages/ads/AdsSDKBase.h"

namespace Corvex {
struct AdInfo;
}

namespace Quillmont {

class AdControllerBase;

/// The game's advert service: starts the mediation, owns the banner, and picks the kind of advert that answers a
/// rewarded request. It keeps its parent object alive across scenes.
class MaxAdsProxy final : public AdsSDKBase {
public:
    static Ref<MaxAdsProxy> Instance();
    /// Asks for an advert of each kind, as after a lost connection. Does nothing before the mediation has started.
    static void ReloadAds();
    /// The settings "ads.key", "ads.rewardedUnit", "ads.bannerUnit" and "ads.interstitialUnit".
    static std::string Key();
    static AdUnits Units();

    void Initialize() override;
    void ShowRewardVideo(const AdCallback& onReward, const AdCallback& onError, const std::string& placement) override;
    void ShowRewardedInterstetial(const AdCallback& onReward, const AdCallback& onError,
                                  const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    bool IsRewardAdAvailable() const override;
    bool IsRewardedInterstitialAvailable() const override;
    void RemoveAds() override;
    bool IsAdsRemoved() const override { return _isAdRemoved; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnInitialized(bool success);
    void OnBannerLoaded(const AdInfo& ad);

    Ref<AdControllerBase> _rewardAdController;
    Ref<AdControllerBase> _rewardInterstitialController;
    bool _isAdRemoved = false;
};

} // namespace Quillmont
