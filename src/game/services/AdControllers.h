#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "packages/ads/AdEventListener.h"
#include "packages/ads/AdMediation.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {

struct AdReports;

/// Keeps one advert of a kind loaded, shows it on request, answers the requester and reports every step.
class AdControllerBase : public Component {
public:
    void LoadAd();
    void ShowAd(AdCallback onAdRewarded, AdCallback onAdFailed, const std::string& placement);
    bool IsAvailable() const;
    /// Of the advert that loaded last, even if it has been shown since; 0 before the first.
    double Revenue() const { return _loadedAdInfo ? _loadedAdInfo->revenue : 0; }

protected:
    AdControllerBase(AdKind kind, const AdReports& reports, AdEventListener& listener);

    virtual void SubscribeEvents();
    virtual void ScheduleIfVideoADReady() = 0;
    virtual void ReportLoadFailed(const AdError& error) = 0;
    virtual void OnHidden(const AdInfo& ad) = 0;
    void PayRequest();

    AdEventListener& eventListener;

private:
    struct Request {
        AdCallback onAdRewarded;
        AdCallback onAdFailed;
        std::string placement = "undefined";
    };

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnDisplayed(const AdInfo& ad);
    void OnDisplayFailed(const AdError& error, const AdInfo& ad);
    void FailRequest();

    AdKind _kind;
    const AdReports& _reports;
    Request _request;
    bool _onScreen = false;
    int _retryAttempt = 3; ///< The exponent of the reload delay.
    std::optional<AdInfo> _loadedAdInfo;
};

/// Rewarded videos, which pay when they have been watched to the end.
class MaxRewardedAdsController final : public AdControllerBase {
public:
    MaxRewardedAdsController();

private:
    void SubscribeEvents() override;
    void ScheduleIfVideoADReady() override;
    void ReportLoadFailed(const AdError& error) override;
    void OnHidden(const AdInfo& ad) override;
    void OnRewardReceived(const AdInfo& ad);
};

/// Interstitials, which pay when they are closed.
class MaxRewardedInterstitialController final : public AdControllerBase {
public:
    MaxRewardedInterstitialController();

private:
    void SubscribeEvents() override;
    void ScheduleIfVideoADReady() override;
    void ReportLoadFailed(const AdError& error) override;
    void OnHidden(const AdInfo& ad) override;
};

} // namespace Quillmont
