#pragma once

#include "packages/analytics/PurchaseType.h"

#include <string_view>

namespace Corvex {

class IAnalytics;

/// Turns what happens in the game into named events, and hands each to every subscribed provider.
class AnalyticsController {
public:
    static void SubscribeAnalytics(IAnalytics& provider);
    static void UnSubscribeAnalytics(IAnalytics& provider);

    static void SendEvent(std::string_view name = {});
    /// Goes straight to the metrics service, past the providers.
    static void DesignEvent(std::string_view id);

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
    static void UpgradeHelperCapacityEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeHelperSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeManagerCapacityEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void UpgradeManagerSpeedEvent(int level, PurchaseType purchaseType, std::string_view officeName);
    static void HireHelperEvent(int index, PurchaseType purchaseType, std::string_view officeName);
    static void ShelfAreaUpgradeEvent(std::string_view shelfName, int index, PurchaseType purchaseType);
    static void RestTimeEvent(std::string_view description);

    static void RewardAdOffer(std::string_view network, std::string_view unit);
    static void RewardAdShowRequest(std::string_view network, std::string_view placement);
    static void RewardAdNotAvailable(std::string_view network, std::string_view placement);
    static void RewardAdLoadFailed(std::string_view network);
    static void RewardAdRequest(std::string_view network, std::string_view unit);
    static void RewardAdLoad(std::string_view network, std::string_view unit);
    static void RewardAdShow(std::string_view network, std::string_view unit);
    static void RewardAdGranted(std::string_view network, std::string_view unit);
    static void RewardAdFailShow(std::string_view network, std::string_view unit, std::string_view errorCode);

    static void InterstetialAdShowRequest(std::string_view network, std::string_view placement);
    static void InterstetialAdNotAvailable(std::string_view network, std::string_view placement);
    static void InterstetialAdLoadFailed(std::string_view network, std::string_view label);
    static void InterstetialAdRequest(std::string_view network, std::string_view unit);
    static void InterstetialAdLoad(std::string_view network, std::string_view unit);
    static void InterstetialAdShow(std::string_view network, std::string_view unit);
    static void InterstetialAdGranted(std::string_view network, std::string_view unit);
    static void InterstetialAdFailShow(std::string_view network, std::string_view unit, std::string_view errorCode);
};

} // namespace Corvex
