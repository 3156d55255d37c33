/*
 * Keeps one advert of each kind loaded, shows it on request and answers the requester. The first
 * frame subscribes to the mediation's callbacks and loads; from then on those callbacks drive the
 * cycle, and a close or a failure leads to the next load. `ShowAd` stores a single request, which
 * is emptied as it is answered, with a reward or a failure. The base class holds this shared path,
 * while the two controllers decide when a request is paid. Steps are reported to analytics and
 * Firebase in the words of an `AdReports`.
 */
#include "game/services/AdControllers.h"

#include "game/kernel/messages/ServiceMessages.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/utility/Printable.h"

namespace Quillmont {

/// The words and the analytics operations that the steps of one kind of advert are reported with.
struct AdReports {
    using Step = void (*)(std::string_view network, std::string_view label);

    std::string_view logName;
    // Opens the labels of show requests and of adverts not available, which end in the placement.
    // The other labels built in the base class carry `suffix` instead.
    std::string_view prefix;
    std::string_view suffix;
    Step request, load, showRequest, notAvailable, show;
    void (*failShow)(std::string_view network, std::string_view label, std::string_view code);
};

namespace {

using Analytics = AnalyticsController;

constexpr AdReports kRewardedReports{
    .logName = "Rewarded",
    .prefix = "RewardAd",
    .suffix = "Rw",
    .request = Analytics::RewardAdRequest,
    .load = Analytics::RewardAdLoad,
    .showRequest = Analytics::RewardAdShowRequest,
    .notAvailable = Analytics::RewardAdNotAvailable,
    .show = Analytics::RewardAdShow,
    .failShow = Analytics::RewardAdFailShow,
};

// The spelling of the prefix goes into the reported labels, so correcting it would split the
// reports between two names.
constexpr AdReports kInterstitialReports{
    .logName = "Interstitial",
    .prefix = "InterstetialAd",
    .suffix = "Int",
    .request = Analytics::InterstetialAdRequest,
    .load = Analytics::InterstetialAdLoad,
    .showRequest = Analytics::InterstetialAdShowRequest,
    .notAvailable = Analytics::InterstetialAdNotAvailable,
    .show = Analytics::InterstetialAdShow,
    .failShow = Analytics::InterstetialAdFailShow,
};

// Stands in for the network's name in load requests, and in show requests until a first advert has
// loaded.
constexpr auto kUnknownNetwork = "Max";
// Caps the wait between retries at 1 << 6 = 64.
constexpr int kLargestRetryExponent = 6;

void Report(AdReports::Step step, const std::string& network, const std::string& label) {
    // Analytics takes network and label apart, Firebase as one name: the first rewarded load is
    // logged there as "MaxRequestAD_Rw".
    step(network, label);
    FirebaseManager::LogEvent(network + label);
}

/// An error in a requester's callback must not keep the next advert from loading.
void Answer(const AdCallback& callback) {
    if (callback) Guard(callback);
}

} // namespace

AdControllerBase::AdControllerBase(AdKind kind, const AdReports& reports, AdEventListener& listener)
    : eventListener(listener), _kind(kind), _reports(reports) {}

void AdControllerBase::OnEnabled() {
    const auto logOn = [this](Notification<>& step, void (*write)(std::string_view), std::string_view what) {
        // The line is put together once, on subscribing, and the handler owns its copy.
        WhileEnabled(step, [write, line = fmt::format("{} ad {}", _reports.logName, what)] { write(line); });
    };
    logOn(eventListener.OnAdLoaded, Log::Info, "Loaded.");
    logOn(eventListener.OnAdLoadFailed, Log::Info, "Load Failed.");
    logOn(eventListener.OnAdShown, Log::Info, "Shown.");
    logOn(eventListener.OnAdFullScreenContentOpened, Log::Info, "full screen content opened.");
    logOn(eventListener.OnAdFullScreenContentClosed, Log::Info, "full screen content closed.");
    logOn(eventListener.OnAdFullScreenContentFailed, Log::Problem, "failed to open full screen content with error : ");
}

void AdControllerBase::OnFirstFrame() {
    SubscribeEvents();
    LoadAd();
}

void AdControllerBase::SubscribeEvents() {
    AdCallbacks& callbacks = AdMediation::Current().Callbacks(_kind);
    Listen(callbacks.loaded, &AdControllerBase::OnLoaded);
    Listen(callbacks.loadFailed, &AdControllerBase::OnLoadFailed);
    Listen(callbacks.displayed, &AdControllerBase::OnDisplayed);
    Listen(callbacks.displayFailed, &AdControllerBase::OnDisplayFailed);
    Listen(callbacks.hidden, [this](const AdInfo& ad) {
        // Cleared before `OnHidden`, which may pay a requester whose callback calls `ShowAd` at
        // once. Clearing it afterwards would wipe the mark of that new advert.
        _onScreen = false;
        OnHidden(ad);
    });
}

bool AdControllerBase::IsAvailable() const {
    return AdMediation::Current().IsReady(_kind);
}

void AdControllerBase::LoadAd() {
    AdMediation::Current().Load(_kind);
    Report(_reports.request, kUnknownNetwork, fmt::format("RequestAD_{}", _reports.suffix));
}

void AdControllerBase::ShowAd(AdCallback onAdRewarded, AdCallback onAdFailed, const std::string& placement) {
    // The info is kept after its advert has been shown, so this is the network of the latest load.
    const std::string network = _loadedAdInfo ? _loadedAdInfo->networkName : kUnknownNetwork;
    if (!IsAvailable()) {
        // Only the new requester is told of the failure; the callbacks of an advert on screen stay
        // stored.
        Answer(onAdFailed);
        // The player who is watching an advert is still owed its reward.
        if (!_onScreen) _request = {};
        Report(_reports.notAvailable, network, fmt::format("{}NotAvailable{}", _reports.prefix, placement));
        // Raised in this branch alone, when no advert is ready.
        return eventListener.OnRequestToShow();
    }

    // A request still unanswered from an earlier advert fails here, before its place is taken.
    FailRequest();
    // Stored before `Show`, so that a callback arriving during that call finds the request it
    // belongs to.
    _request = {std::move(onAdRewarded), std::move(onAdFailed), placement};
    _onScreen = true;
    AdMediation::Current().Show(_kind);
    Report(_reports.showRequest, network, fmt::format("{}ShowRequest{}", _reports.prefix, placement));
}

void AdControllerBase::PayRequest() {
    // The request is emptied before its callback runs. The callback may therefore ask for another
    // advert without losing that new request, and a second reward for the same advert pays
    // nothing.
    Answer(std::exchange(_request, {}).onAdRewarded);
}

void AdControllerBase::FailRequest() {
    Answer(std::exchange(_request, {}).onAdFailed);
}

void AdControllerBase::OnLoaded(const AdInfo& ad) {
    // A success starts the waits over, so the next failure waits 2 again.
    _retryAttempt = 0;
    _loadedAdInfo = ad;
    ScheduleIfVideoADReady();
    eventListener.OnAdLoaded();
    Report(_reports.load, ad.networkName, fmt::format("LoadAD_{}", _reports.suffix));
    Log::Info(Printable(ad.description));
}

void AdControllerBase::OnLoadFailed(const AdError& error) {
    // The waits double from 2 through 4, 8, 16 and 32 to 64, and stay there until a load succeeds.
    _retryAttempt = std::min(_retryAttempt + 1, kLargestRetryExponent);
    After(float(1 << _retryAttempt), [this] { LoadAd(); });
    eventListener.OnAdLoadFailed();
    ReportLoadFailed(error);
}

void AdControllerBase::OnDisplayed(const AdInfo& ad) {
    eventListener.OnAdFullScreenContentOpened();
    // The placement comes from the stored request, so it is there only while that request is
    // unanswered. For a placement "Shop" the label is "ShowAD_Rw_Shop".
    Report(_reports.show, ad.networkName, fmt::format("ShowAD_{}_{}", _reports.suffix, _request.placement));
}

void AdControllerBase::OnDisplayFailed(const AdError& error, const AdInfo& ad) {
    // Cleared before the requester is told, since its callback may show another advert and set the
    // mark again.
    _onScreen = false;
    FailRequest();
    // Loads at once: the growing wait applies to failed loads, not to failed displays.
    LoadAd();
    eventListener.OnAdFullScreenContentFailed();
    const std::string label = fmt::format("FailedToDisplay_{}", _reports.suffix);
    _reports.failShow(ad.networkName, label, error.code);
    FirebaseManager::LogEvent(ad.networkName + label + error.code);
}

MaxRewardedAdsController::MaxRewardedAdsController()
    : AdControllerBase(AdKind::Rewarded, kRewardedReports, RewardedAdsEventListener::Instance()) {}

void MaxRewardedAdsController::SubscribeEvents() {
    Listen(AdMediation::Current().Callbacks(AdKind::Rewarded).rewardReceived,
           &MaxRewardedAdsController::OnRewardReceived);
    AdControllerBase::SubscribeEvents();
}

void MaxRewardedAdsController::ScheduleIfVideoADReady() {
    // Asks the mediation again, so the game hears of an advert only if it can be shown at this
    // moment.
    if (IsAvailable()) Simulation::Schedule<ADAvailableEvent>().isADAvalable = true;
}

void MaxRewardedAdsController::ReportLoadFailed(const AdError& error) {
    Analytics::RewardAdLoadFailed(error.waterfallName);
    FirebaseManager::LogEvent(error.waterfallName + error.code);
}

void MaxRewardedAdsController::OnRewardReceived(const AdInfo& ad) {
    // The reward is paid when the mediation grants it, not when the advert closes.
    PayRequest();
    eventListener.OnAdShown();
    Report(Analytics::RewardAdGranted, ad.networkName, "RewardReceived_Rw");
}

void MaxRewardedAdsController::OnHidden(const AdInfo& ad) {
    // The request is left alone here, so a reward granted after the close is still paid. If none
    // comes, the next `ShowAd` settles it.
    LoadAd();
    eventListener.OnAdFullScreenContentClosed();
    // Existing reports count this step among the interstitial grants.
    Report(Analytics::InterstetialAdGranted, ad.networkName, "HiddenAD_Rw");
}

MaxRewardedInterstitialController::MaxRewardedInterstitialController()
    : AdControllerBase(AdKind::Interstitial, kInterstitialReports, RewardedInterstitialEventListener::Instance()) {}

void MaxRewardedInterstitialController::SubscribeEvents() {
    AdCallbacks& callbacks = AdMediation::Current().Callbacks(AdKind::Interstitial);
    // These log lines come from interstitial adverts, whatever their wording. They are written
    // before the base class handles the same callback if listeners run in the order they
    // subscribed.
    Listen(callbacks.loaded, [] { Log::Info("OnRewardedAdLoadedEvent"); });
    Listen(callbacks.loadFailed, [] { Log::Info("OnRewardedAdLoadFailedEvent"); });
    Listen(callbacks.hidden, [] { Log::Info("OnRewardedAdHiddenEvent"); });
    Listen(callbacks.displayFailed, [] { Log::Info("OnRewardedAdFailedToDisplayEvent"); });
    AdControllerBase::SubscribeEvents();
}

void MaxRewardedInterstitialController::ScheduleIfVideoADReady() {
    if (IsAvailable()) Simulation::Schedule<RewardedInterstitialAvailableEvent>().isADAvalable = true;
}

void MaxRewardedInterstitialController::ReportLoadFailed(const AdError& error) {
    constexpr auto kLabel = " InterstetialAdLoadFailed ";
    Analytics::InterstetialAdLoadFailed(error.waterfallName, kLabel);
    FirebaseManager::LogEvent(error.waterfallName + kLabel + error.code);
}

void MaxRewardedInterstitialController::OnHidden(const AdInfo& ad) {
    eventListener.OnAdFullScreenContentClosed();
    eventListener.OnAdShown();
    // An interstitial has no reward callback, so closing it is what pays. After a failed display
    // the request is already empty and nothing is paid.
    PayRequest();
    LoadAd();
    Report(Analytics::InterstetialAdGranted, ad.networkName, "HiddenAD_Int");
}

} // namespace Quillmont
