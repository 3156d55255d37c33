#include "packages/ads/LocalAdMediation.h"

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "packages/services/DeviceServices.h"
#include "packages/services/ServiceReplies.h"

namespace Corvex {
namespace {

constexpr auto kNetwork = "Local";
constexpr float kLongestSeconds = 3600;
/// The same for both kinds, since a better-paid interstitial would take the rewarded requests.
constexpr double kRevenue = 0.01;
constexpr double kBannerRevenue = 0.0005;
constexpr double kHighestRevenue = 1000;

AdError Failure(std::string code, std::string message) {
    return {std::move(code), "LocalWaterfall", std::move(message)};
}

AdError NoFill() {
    return Failure("NoFill", "there is no advert to show");
}

} // namespace

AdSwitches::AdSwitches()
    : initFails(Settings::Get("ads.initFails", false)),
      noFill(Settings::Get("ads.noFill", false)),
      displayFails(Settings::Get("ads.displayFails", false)),
      earlyClose(Settings::Get("ads.earlyClose", false)),
      length(Settings::Get("ads.length", 3.0f, 0.0f, kLongestSeconds)),
      bannerRefresh(Settings::Get("ads.bannerRefresh", 30.0f, 1.0f, kLongestSeconds)),
      rewardedRevenue(Settings::Get("ads.rewardedRevenue", kRevenue, 0.0, kHighestRevenue)),
      interstitialRevenue(Settings::Get("ads.interstitialRevenue", kRevenue, 0.0, kHighestRevenue)),
      bannerRevenue(Settings::Get("ads.bannerRevenue", kBannerRevenue, 0.0, kHighestRevenue)) {}

void LocalAdMediation::Initialize(const AdUnits&) {
    ServiceReplies::Post(*this, [this] { initialized(!switches.initFails); });
}

bool LocalAdMediation::HasFill() const {
    return !switches.noFill && Reachability::IsReachable();
}

void LocalAdMediation::Load(AdKind kind) {
    ServiceReplies::Post(*this, [this, kind] {
        // Of two loads posted together, the second finds the advert ready and stays silent, so
        // `loaded` is sent once.
        if (IsReady(kind)) return;
        if (!HasFill()) return Callbacks(kind).loadFailed(NoFill());
        _ready[size_t(kind)] = true;
        Callbacks(kind).loaded(InfoOf(kind));
    });
}

void LocalAdMediation::Show(AdKind kind) {
    // The advert is used up at the call and not in the reply, so a second `Show` in the same frame
    // gets `displayFailed`. A failed display uses it up too, and a new `Load` is needed.
    const bool wasReady = std::exchange(_ready[size_t(kind)], false);
    ServiceReplies::Post(*this, [this, kind, wasReady] {
        if (wasReady && !_showing && !switches.displayFails) return Display(kind);
        Callbacks(kind).displayFailed(Failure("DisplayFailed", "the advert cannot be shown"), InfoOf(kind));
    });
}

void LocalAdMediation::Display(AdKind kind) {
    _showing = Showing{kind};
    Runtime::Current().SetSuspended(true);
    if (screen) screen->Open(kind);
    Callbacks(kind).displayed(InfoOf(kind));
}

void LocalAdMediation::Run(Phase phase) {
    if (phase != Phase::Services) return;
    if (_showing) PlayOn();
    if (_banner && Time::RealNow() > _banner->nextLoad) RefreshBanner();
}

void LocalAdMediation::PlayOn() {
    // Real time, because the game is suspended while an advert shows.
    _showing->seconds += Time::RealDelta();
    // With a length of 3, an early close comes at 1.5 seconds and sends only `hidden`, with
    // neither revenue nor reward.
    const float closesAt = switches.earlyClose ? switches.length / 2 : switches.length;
    if (_showing->seconds >= closesAt) return Finish(_showing->kind, !switches.earlyClose);
    if (screen) screen->Advance(_showing->seconds, switches.length);
}

void LocalAdMediation::Finish(AdKind kind, bool watchedToEnd) {
    // The showing is cleared and the game resumed before the callbacks, so their handlers run in a
    // game that is going again. `kind` is a copy and outlives the reset.
    _showing.reset();
    Runtime::Current().SetSuspended(false);
    if (screen) screen->Close();

    const AdInfo info = InfoOf(kind);
    if (watchedToEnd) revenuePaid(info);
    if (watchedToEnd && kind == AdKind::Rewarded) Callbacks(kind).rewardReceived(info);
    Callbacks(kind).hidden(info);
}

void LocalAdMediation::CreateBanner(const std::string& placement) {
    // Due at once, so the first load comes in a following `Run`. A second call changes nothing,
    // not even the placement.
    if (!_banner) _banner = Banner{placement, Time::RealNow()};
}

void LocalAdMediation::SetBannerShown(bool shown) {
    if (!_banner) return;
    _banner->shown = shown;
    if (screen) screen->SetBannerShown(shown);
}

void LocalAdMediation::RefreshBanner() {
    // Set before the fill check, so a failed load waits the full interval too instead of retrying
    // every frame.
    _banner->nextLoad = Time::RealNow() + switches.bannerRefresh;
    if (!HasFill()) return bannerFailed(NoFill());
    const AdInfo info{kNetwork, switches.bannerRevenue, "local-banner", "BANNER",
                      "a local banner for " + _banner->placement};
    bannerLoaded(info);
    // A hidden banner still loads, but earns nothing.
    if (_banner->shown) revenuePaid(info);
}

// The unit ids reported are made up, so that the publisher's never reach a record or a log.
AdInfo LocalAdMediation::InfoOf(AdKind kind) const {
    if (kind == AdKind::Rewarded) {
        return {kNetwork, switches.rewardedRevenue, "local-rewarded", "REWARDED", "a local rewarded advert"};
    }
    return {kNetwork, switches.interstitialRevenue, "local-interstitial", "INTERSTITIAL", "a local interstitial"};
}

} // namespace Corvex
