/*
 * Declares the static entry points through which game code reports purchases, upgrades, rewards
 * and advert steps, without knowing which providers listen. Providers join and leave by reference,
 * so the caller keeps ownership of them. The advert reports that both kinds share live in a
 * template on the kind, and the controller publishes its instantiations as function pointers under
 * plain names. The simple steps run from such a pointer through `Step` to `AdStepReached`, which
 * receives the action and kind as ordinary values. Text is passed as `string_view`, so whoever
 * keeps it beyond the call has to copy it.
 */
#pragma once

#include "packages/analytics/IAnalytics.h"
#include "packages/analytics/PurchaseType.h"

#include <string_view>

namespace Corvex {

/// The reports of the steps of one kind of advert, the same for every kind.
template <AdType kind>
struct AdKindReports {
    // This report and `NotAvailable` name a placement, while `Step` and `FailShow` name a unit.
    // Both are plain text views, so the compiler does not notice when they are swapped.
    static void ShowRequest(std::string_view network, std::string_view placement);
    static void NotAvailable(std::string_view network, std::string_view placement);
    /// Request, Loaded, Show and RewardReceived.
    template <AdAction action>
    static void Step(std::string_view network, std::string_view unit);
    // Separate from `Step` because it carries an error code, for which `AdStepReached` has no
    // parameter.
    static void FailShow(std::string_view network, std::string_view unit, std::string_view errorCode);
};

/// Turns what happens in the game into named events, and hands each to every subscribed provider.
class AnalyticsController {
public:
    // Only a reference is taken, so the provider has to unsubscribe before it is destroyed.
    // `AnalyticsBase` does so in `OnDestroyed`.
    static void SubscribeAnalytics(IAnalytics& provider);
    // Has to accept a provider that is not subscribed: `AnalyticsBase` calls it on destruction
    // without checking whether the subscription ever took place.
    static void UnSubscribeAnalytics(IAnalytics& provider);

    static void SendEvent(std::string_view name = {});
    /// Goes straight to the metrics service, past the providers.
    static void DesignEvent(std::string_view id);

    // The order differs from `IAnalytics::ResourceEvent`, where currency and amount come before
    // the item. The three texts have the same type, so a mix-up still compiles.
    static void ItemAcquired(std::string_view itemType, std::string_view itemId, std::string_view currency,
                             float amount);
    /// Reports an amount of 0 as 2.
    static void ItemSpent(std::string_view itemType, std::string_view itemId, std::string_view currency, float amount);

    static void MissionEvent(std::string_view ID);
    static void RankRewardsEvent(std::string_view rank);
    static void DailyRewardEvent(int day, PurchaseType purchaseType);
    static void TodoRewardEvent(std::string_view questName, PurchaseType purchaseType);
    static void UnlockEvent(std::string_view ID, PurchaseType purchaseType);
    static void UpgradeDeskEvent(std::string_view ID, int level, PurchaseType purchaseType);
    static void UpgradePrinterEvent(std::string_view ID, int level, PurchaseType purchaseType);
    static void UpgradeBindingMachineEvent(std::string_view ID, int level, PurchaseType purchaseType);
    static void UpgradeVendingMachineEvent(std::string_view ID, int level, PurchaseType purchaseType);
    // The helper and manager upgrades put the place last, whereas the desk and machine upgrades
    // begin with the ID.
    static void UpgradeHelperCapacityEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeHelperSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeManagerCapacityEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeManagerSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void HireHelperEvent(int index, PurchaseType purchaseType, std::string_view officeName);
    static void ShelfAreaUpgradeEvent(std::string_view shelfName, int index, PurchaseType purchaseType);
    static void RestTimeEvent(std::string_view description);

    using Rewarded = AdKindReports<AdType::RewardedVideo>;
    using Interstitial = AdKindReports<AdType::Interstitial>;

    static void RewardAdOffer(std::string_view network, std::string_view unit);
    // A constant function pointer, called like a method. Parameter names and default arguments do
    // not carry over to calls through it.
    static constexpr auto RewardAdShowRequest = &Rewarded::ShowRequest;
    static constexpr auto RewardAdNotAvailable = &Rewarded::NotAvailable;
    static void RewardAdLoadFailed(std::string_view network);
    // For example, `RewardAdRequest(n, u)` ends as `AdStepReached(AdAction::Request,
    // AdType::RewardedVideo, n, u)`.
    static constexpr auto RewardAdRequest = &Rewarded::Step<AdAction::Request>;
    static constexpr auto RewardAdLoad = &Rewarded::Step<AdAction::Loaded>;
    static constexpr auto RewardAdShow = &Rewarded::Step<AdAction::Show>;
    static constexpr auto RewardAdGranted = &Rewarded::Step<AdAction::RewardReceived>;
    static constexpr auto RewardAdFailShow = &Rewarded::FailShow;

    static constexpr auto InterstetialAdShowRequest = &Interstitial::ShowRequest;
    static constexpr auto InterstetialAdNotAvailable = &Interstitial::NotAvailable;
    // Takes a label as well, unlike the rewarded counterpart, so the two cannot share one template
    // member.
    static void InterstetialAdLoadFailed(std::string_view network, std::string_view label);
    static constexpr auto InterstetialAdRequest = &Interstitial::Step<AdAction::Request>;
    static constexpr auto InterstetialAdLoad = &Interstitial::Step<AdAction::Loaded>;
    static constexpr auto InterstetialAdShow = &Interstitial::Step<AdAction::Show>;
    static constexpr auto InterstetialAdGranted = &Interstitial::Step<AdAction::RewardReceived>;
    static constexpr auto InterstetialAdFailShow = &Interstitial::FailShow;

    // Public because `AdKindReports` is a separate class and not a friend. All eight `Step`
    // aliases meet here.
    static void AdStepReached(AdAction action, AdType type, std::string_view network, std::string_view unit);
};

// Defined after the controller because the body needs its complete declaration, and in the header
// so that each including file can instantiate it. The first template line belongs to the class,
// the second to the member.
template <AdType kind>
template <AdAction action>
void AdKindReports<kind>::Step(std::string_view network, std::string_view unit) {
    AnalyticsController::AdStepReached(action, kind, network, unit);
}

} // namespace Corvex
