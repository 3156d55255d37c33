/*
 * Registers one surviving instance, starts the advert mediation and routes requests to two
 * controllers that live on child objects. Control runs from the first frame through Initialize to
 * the mediation's answer in OnInitialized, which retries on failure and otherwise builds the
 * controllers and the banner. The show and availability calls use the controllers without a check,
 * so they need a successful initialization first.
 */
#include "game/services/MaxAdsProxy.h"

#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "game/services/AdControllers.h"
#include "packages/utility/Printable.h"
#include "packages/utility/Timer.h"

namespace Quillmont {
namespace {

constexpr auto kBannerPlacement = "main";
constexpr float kRetrySeconds = 5;
constexpr float kBannerDelay = 60;
constexpr float kBannerDelayForNewcomers = 180;

Ref<MaxAdsProxy>& Survivor() {
    return Runtime::Get<Ref<MaxAdsProxy>>();
}

std::string TextSetting(std::string_view key) {
    return Settings::Get<std::string>(key, "");
}

} // namespace

Ref<MaxAdsProxy> MaxAdsProxy::Instance() {
    return Survivor();
}

void MaxAdsProxy::OnCreated() {
    // A later copy switches itself off and goes, so the registered instance keeps its controllers
    // and listeners.
    if (Survivor()) {
        SetEnabled(false);
        return Self().Destroy();
    }
    Survivor() = this;
    Self().Parent()->KeepAcrossScenes();
}

void MaxAdsProxy::OnFirstFrame() {
    AdMediation& mediation = AdMediation::Current();
    // The listeners are attached before Initialize runs, so that even an immediate answer finds
    // them in place.
    Listen(mediation.initialized, &MaxAdsProxy::OnInitialized);
    Listen(mediation.bannerLoaded, &MaxAdsProxy::OnBannerLoaded);
    // The log names the banner by its placement, because unit ids are the publisher's secret.
    Listen(mediation.bannerFailed, [](const AdError& error) {
        Log::Info(
            fmt::format("Banner Load Failed with string : {}, error : {}", kBannerPlacement, Printable(error.message)));
    });
    Initialize();
}

std::string MaxAdsProxy::Key() {
    return TextSetting("ads.key");
}

AdUnits MaxAdsProxy::Units() {
    return {TextSetting("ads.rewardedUnit"), TextSetting("ads.bannerUnit"), TextSetting("ads.interstitialUnit")};
}

void MaxAdsProxy::Initialize() {
    AdMediation::Current().SetKey(Key());
    AdMediation::Current().Initialize(Units());
}

void MaxAdsProxy::OnInitialized(bool success) {
    // A failure leads back here after 5 seconds with no limit on attempts, and each attempt reads
    // the key and units from the settings again.
    if (!success) return Timer::Schedule(*this, kRetrySeconds, [this] { Initialize(); });

    Log::Info("Max SDK IsSuccessfullyInitialized : True");
    AdsController::SubscribeAdsService(*this);
    // A second success stops here; it would otherwise add another pair of controllers and create
    // the banner again.
    if (_rewardAdController) return;
    _rewardAdController = Self().AddChild("MaxRewardedAdsController").Add<MaxRewardedAdsController>();
    _rewardInterstitialController =
        Self().AddChild("MaxRewardedInterstitialController").Add<MaxRewardedInterstitialController>();
    AdMediation::Current().CreateBanner(kBannerPlacement);
}

void MaxAdsProxy::OnBannerLoaded(const AdInfo& ad) {
    Log::Info(fmt::format("Banner Load with {} , offer {}", kBannerPlacement, Printable(ad.description)));
    // A missing value reads as 0, so a new player waits 180 seconds for the banner and others 60.
    const bool newcomer = Store::GetInt("first_interaction_of_the_game", 0) == 0;
    Timer::Schedule(*this, newcomer ? kBannerDelayForNewcomers : kBannerDelay, [] {
        // Removal is checked when the delay ends, not when the banner loads, so a purchase made
        // during the wait still counts.
        if (!AdsController::IsAdsRemoved()) AdsController::ShowBanner(kBannerPlacement);
    });
}

void MaxAdsProxy::ReloadAds() {
    const Ref<MaxAdsProxy> proxy = Instance();
    if (!proxy || !proxy->_rewardAdController) return;
    proxy->_rewardAdController->LoadAd();
    proxy->_rewardInterstitialController->LoadAd();
}

// Compares the revenue of the adverts that each controller loaded last. With 0.02 for the
// interstitial and 0.01 for the video, the interstitial gets the request; a tie, such as 0 against
// 0 before anything has loaded, goes to the video.
void MaxAdsProxy::ShowRewardVideo(const AdCallback& onReward, const AdCallback& onError, const std::string& placement) {
    // The better-paid kind is asked even if only the other one is ready.
    const bool interstitialPaysMore = _rewardInterstitialController->Revenue() > _rewardAdController->Revenue();
    (interstitialPaysMore ? _rewardInterstitialController : _rewardAdController)->ShowAd(onReward, onError, placement);
}

void MaxAdsProxy::ShowRewardedInterstetial(const AdCallback& onReward, const AdCallback& onError,
                                           const std::string& placement) {
    _rewardInterstitialController->ShowAd(onReward, onError, placement);
}

// The placement is ignored, as there is a single banner, created in OnInitialized.
void MaxAdsProxy::ShowBanner(const std::string&) {
    Log::Info("show banner called");
    AdMediation::Current().SetBannerShown(true);
}

bool MaxAdsProxy::IsRewardAdAvailable() const {
    return _rewardAdController->IsAvailable();
}

bool MaxAdsProxy::IsRewardedInterstitialAvailable() const {
    return _rewardInterstitialController->IsAvailable();
}

void MaxAdsProxy::RemoveAds() {
    _isAdRemoved = true;
    AdMediation::Current().SetBannerShown(false);
}

} // namespace Quillmont
