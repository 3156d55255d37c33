/*
 * Turns game happenings into analytics events and sends them to every subscribed provider. Most
 * calls build a colon-separated name, with all details in its text, and go through `SendEvent`.
 * Resource events and some advert events instead reach the providers as typed calls with separate
 * values. The provider list is shared through the runtime.
 */
#include "packages/analytics/AnalyticsController.h"

#include "packages/Corvex.h"
#include "packages/analytics/AnalyticsServices.h"
#include "packages/utility/SafeInvoke.h"
#include "packages/utility/ServiceList.h"

#include <fmt/format.h>

namespace Corvex {
namespace {

// These texts open an event name, except `FAILED_TO_SHOW`, which is the key of a field.
constexpr auto AD_LOAD_FAILED = "load_failed";
constexpr auto OFFER_TO_SHOW = "offer_to_show";
constexpr auto REQUEST_TO_SHOW = "request_to_show";
constexpr auto AD_NOT_AVAILABLE = "ad_not_available";
constexpr auto FAILED_TO_SHOW = "failed_to_show";
constexpr float kAmountReportedForFree = 2;

ServiceList<IAnalytics>& Providers() {
    return Runtime::Get<ServiceList<IAnalytics>>();
}

// Station "Desk", id "A" and level 3 give "Upgrade:Desk:A:LVL 3:" and then the name of the
// purchase type.
void StationUpgrade(std::string_view station, std::string_view id, int level, PurchaseType purchaseType) {
    AnalyticsController::SendEvent(fmt::format("Upgrade:{}:{}:LVL {}:{}", station, id, level, NameOf(purchaseType)));
}

// Unlike the station events, these end with the office: the purchase type comes before it.
void StaffUpgrade(std::string_view skill, int level, PurchaseType purchaseType, std::string_view officeName) {
    AnalyticsController::SendEvent(
        fmt::format("Upgrade:{}:LVL {}:{}:{}", skill, level, NameOf(purchaseType), officeName));
}

// The last part is whatever the caller has to tell adverts apart: the ad unit for an offer, the
// placement for a request.
void AdStep(std::string_view step, AdType type, std::string_view network, std::string_view label) {
    AnalyticsController::SendEvent(fmt::format("{}:{}:{}:{}", step, NameOf(type), network, label));
}

// Reaches the providers as a typed call, not as a name to be parsed. Without `fields` it carries
// an empty set.
void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view unit,
             const EventFields& fields = {}) {
    SafeInvoke(Providers().Bound(), &IAnalytics::AdEvent, action, type, network, unit, fields);
}

void ResourceEvent(ResourceFlowType flow, std::string_view itemType, std::string_view itemId, std::string_view currency,
                   float amount) {
    // The providers take currency and amount before the item, unlike the parameters above. The
    // texts all have one type, so the compiler would not notice two of them swapped.
    SafeInvoke(Providers().Bound(), &IAnalytics::ResourceEvent, flow, currency, amount, itemType, itemId,
               EventFields{});
}

} // namespace

void AnalyticsController::SubscribeAnalytics(IAnalytics& provider) {
    Providers().Subscribe(provider);
}

void AnalyticsController::UnSubscribeAnalytics(IAnalytics& provider) {
    Providers().Unsubscribe(provider, "analytics");
}

void AnalyticsController::SendEvent(std::string_view name) {
    SafeInvoke(Providers().Bound(), &IAnalytics::CustomEvent, name, EventFields{});
}

void AnalyticsController::DesignEvent(std::string_view id) {
    // Goes straight to the metrics service and passes by the subscribed providers.
    MetricsService::Design(id);
}

void AnalyticsController::ItemAcquired(std::string_view itemType, std::string_view itemId, std::string_view currency,
                                       float amount) {
    ResourceEvent(ResourceFlowType::Source, itemType, itemId, currency, amount);
}

void AnalyticsController::ItemSpent(std::string_view itemType, std::string_view itemId, std::string_view currency,
                                    float amount) {
    Log::Info(fmt::format("-----------------------------ItemSpent>{}", itemId));
    // A price of 0 is reported as 2, and a price of 5 stays 5. `ItemAcquired` has no such rule and
    // reports 0 as 0.
    ResourceEvent(ResourceFlowType::Sink, itemType, itemId, currency, amount == 0 ? kAmountReportedForFree : amount);
}

void AnalyticsController::MissionEvent(std::string_view ID) {
    SendEvent(fmt::format("Mission:{}", ID));
}

void AnalyticsController::RankRewardsEvent(std::string_view rank) {
    // No separator before the rank: "3" gives "LeaderboardReward:GetRankReward3".
    SendEvent(fmt::format("LeaderboardReward:GetRankReward{}", rank));
}

void AnalyticsController::DailyRewardEvent(int day, PurchaseType purchaseType) {
    // The day is written as it is passed, with no offset: 1 gives "Day 1".
    SendEvent(fmt::format("GetDailyReward:Day {}:{}", day, NameOf(purchaseType)));
}

void AnalyticsController::TodoRewardEvent(std::string_view questName, PurchaseType purchaseType) {
    SendEvent(fmt::format("Todo:{}:{}", questName, NameOf(purchaseType)));
}

void AnalyticsController::UnlockEvent(std::string_view ID, PurchaseType purchaseType) {
    SendEvent(fmt::format("Unlock:{}:{}", ID, NameOf(purchaseType)));
}

void AnalyticsController::UpgradeDeskEvent(std::string_view ID, int level, PurchaseType purchaseType) {
    // The station word becomes part of the event name, so changing it would split the counts of
    // one station over two names.
    StationUpgrade("Desk", ID, level, purchaseType);
}

void AnalyticsController::UpgradePrinterEvent(std::string_view ID, int level, PurchaseType purchaseType) {
    StationUpgrade("Printer", ID, level, purchaseType);
}

void AnalyticsController::UpgradeBindingMachineEvent(std::string_view ID, int level, PurchaseType purchaseType) {
    StationUpgrade("BindingMachine", ID, level, purchaseType);
}

void AnalyticsController::UpgradeVendingMachineEvent(std::string_view ID, int level, PurchaseType purchaseType) {
    StationUpgrade("VendingMachine", ID, level, purchaseType);
}

void AnalyticsController::UpgradeHelperCapacityEvent(int level, PurchaseType purchaseType,
                                                     std::string_view officeName) {
    StaffUpgrade("HelperCapacity", level, purchaseType, officeName);
}

void AnalyticsController::UpgradeHelperSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName) {
    StaffUpgrade("HelperSpeed", level, purchaseType, officeName);
}

void AnalyticsController::UpgradeManagerCapacityEvent(int level, PurchaseType purchaseType,
                                                      std::string_view officeName) {
    StaffUpgrade("ManagerCapacity", level, purchaseType, officeName);
}

void AnalyticsController::UpgradeManagerSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName) {
    StaffUpgrade("ManagerSpeed", level, purchaseType, officeName);
}

void AnalyticsController::HireHelperEvent(int index, PurchaseType purchaseType, std::string_view officeName) {
    // Index 2 gives "Hire:Helper:Helper 2:", followed by the purchase type and the office.
    SendEvent(fmt::format("Hire:Helper:Helper {}:{}:{}", index, NameOf(purchaseType), officeName));
}

void AnalyticsController::ShelfAreaUpgradeEvent(std::string_view shelfName, int index, PurchaseType purchaseType) {
    // Here "lvl" is in small letters, while the other upgrades write "LVL"; a filter that heeds
    // case must know both. The index stands in the level's place.
    SendEvent(fmt::format("Upgrade:ShelfArea:Shelf {}:lvl {}:{}", shelfName, index, NameOf(purchaseType)));
}

void AnalyticsController::RestTimeEvent(std::string_view description) {
    SendEvent(fmt::format("RestTime:{}", description));
}

void AnalyticsController::RewardAdOffer(std::string_view network, std::string_view unit) {
    AdStep(OFFER_TO_SHOW, AdType::RewardedVideo, network, unit);
}

void AnalyticsController::RewardAdLoadFailed(std::string_view network) {
    // Written out because there is no label: `AdStep` would add a fourth part and leave a colon at
    // the end.
    SendEvent(fmt::format("{}:{}:{}", AD_LOAD_FAILED, NameOf(AdType::RewardedVideo), network));
}

void AnalyticsController::InterstetialAdLoadFailed(std::string_view network, std::string_view label) {
    AdStep(AD_LOAD_FAILED, AdType::Interstitial, network, label);
}

template <AdType kind>
void AdKindReports<kind>::ShowRequest(std::string_view network, std::string_view placement) {
    AdStep(REQUEST_TO_SHOW, kind, network, placement);
}

template <AdType kind>
void AdKindReports<kind>::FailShow(std::string_view network, std::string_view unit, std::string_view errorCode) {
    // The error code travels as a field, so failures with different codes still count as one kind
    // of event. The field holds its own copy of the text.
    AdEvent(AdAction::FailedShow, kind, network, unit, {{FAILED_TO_SHOW, std::string(errorCode)}});
}

template <AdType kind>
void AdKindReports<kind>::NotAvailable(std::string_view network, std::string_view placement) {
    AdStep(AD_NOT_AVAILABLE, kind, network, placement);
}

void AnalyticsController::AdStepReached(AdAction action, AdType type, std::string_view network, std::string_view unit) {
    AdEvent(action, type, network, unit);
}

// The member bodies stand in this file, so other files can link only to the kinds instantiated
// here. Using a further kind elsewhere needs its own line, or the link fails.
template struct AdKindReports<AdType::RewardedVideo>;
template struct AdKindReports<AdType::Interstitial>;

} // namespace Corvex
