/*
 * Sells the shop's products, hands out their rewards and keeps the advert state in line with the
 * no-ads item in the inventory. A purchase runs through Purchase, which checks and charges, and
 * then PurchaseSuccessful, which gives and reports; the ticket for an advert takes its own route
 * through GiveTicketPack. The checker and the button share a runtime state, so a button learns the
 * result whether it appears before or after the check. The last class opens and closes the shop
 * once after a scene has loaded.
 */
#include "game/shop/ShopManager.h"

#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/shop/RewardRoadMap.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

void Report(const std::string& event) {
    AnalyticsController::SendEvent(event);
    FirebaseManager::LogEvent(event);
}

// The notification reaches buttons that are already listening; the flag serves those whose first
// frame comes after the check.
struct ChecksState {
    bool done = false;
    Notification<bool> checked;
};

} // namespace

void ShopManager::OnEnabled() {
    WhileEnabled(EndVipSubscribeEvent::OnExecute(), &ShopManager::SetRemoveAD);
}

void ShopManager::OnFirstFrame() {
    // Settles prizes whose delayed payout was cut off before this shop manager started.
    RewardRoadMap::PayOwed();
    if (CurrentOffice().officeInitData->officeName == OfficeName::Office1) SetRemoveAD();
}

void ShopManager::SetRemoveAD() {
    // The inventory's answer is passed on both ways, so a missing item reports false rather than
    // leaving the earlier state alone.
    AdsController::RemoveAds(Economy::HasItemInInventory(removeADInventoryItem->Id));
}

void ShopManager::PurchaseSuccessful(const std::string& productId) {
    // Tested before anything is given, so an unknown id causes no reward, event or report.
    if (!shopSO->Has(productId)) {
        Log::Warning(fmt::format("The shop has no product {}; nothing was given", productId));
        return;
    }
    const std::string label = "Purchase Store " + productId;
    // A product may mix rewards: one with no-ads and cash buys the item and then adds the cash.
    // Types that are neither no-ads nor a currency are passed over.
    for (const RewardData& reward : shopSO->RewardsOf(productId)) {
        if (reward.Type == RewardType::NoAds && reward.Amount != 0) {
            // Owning the item is what keeps adverts off when the office next starts.
            Economy::BuyInventoryItem(removeADInventoryItem);
            Simulation::Schedule<AdsRemoveEvent>();
        } else if (const auto currency = CurrencyOf(reward.Type)) {
            Balance::Increament(*currency, reward.Amount, label);
        }
    }
    Simulation::Schedule<PurchaseSuccessfulEvent>().packageName = productId;
    Report(label);
}

bool ShopManager::IsOwned(const std::string& productId) const {
    const std::vector<RewardData> rewards = shopSO->RewardsOf(productId);
    const auto noAds = [](const RewardData& reward) { return reward.Type == RewardType::NoAds && reward.Amount != 0; };
    // Only a product that gives nothing but no-ads can count as owned; one that adds cash can be
    // bought again. The empty test is needed because all_of is true for an empty list, which would
    // make an unknown product look owned.
    return !rewards.empty() && std::ranges::all_of(rewards, noAds) &&
           Economy::HasItemInInventory(removeADInventoryItem->Id);
}

bool ShopManager::CanBuy(const std::string& productId) const {
    const PurchaseData* price = shopSO->PriceOf(productId);
    if (!price || IsOwned(productId)) return false;
    // The advert ticket needs an entry in the price list but no balance.
    if (productId == kTicketByAdvert) return true;
    if (price->Type == PurchaseType::Free) return true;
    const auto currency = CurrencyOf(price->Type);
    // A price of 50 needs a balance of at least 50. A type with no matching currency cannot be
    // bought here.
    return currency && Balance::Get(*currency) >= int64_t(price->price);
}

void ShopManager::Purchase(const std::string& productId) {
    if (productId == kTicketByAdvert) {
        // The callback holds its own copy of shopSO instead of this manager, so the pack does not
        // depend on the manager still being there when the advert ends.
        const auto reward = [shop = shopSO] { GiveTicketPack(*shop); };
        const auto error = [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = true; };
        AdsController::ShowRewardVideo(reward, error, "Ticket");
        return;
    }
    const PurchaseData* price = shopSO->PriceOf(productId);
    if (!price) {
        Log::Warning(fmt::format("The shop has no product {} to sell", productId));
        return;
    }
    // Ownership is checked before the charge, so a repeated tap on an owned product costs nothing.
    if (IsOwned(productId)) return;
    if (price->Type != PurchaseType::Free) {
        const auto currency = CurrencyOf(price->Type);
        // Products of the app store and of adverts are not sold here.
        if (!currency) return;
        // The charge comes before delivery, and a failed one ends the purchase with nothing given.
        if (!Balance::Decreament(*currency, int(price->price), "Purchase Store " + productId)) return;
    }
    PurchaseSuccessful(productId);
}

void ShopManager::GiveTicketPack(const ShopSO& shop) {
    const ShopSpecialPack* pack = shop.GetMiniPack(kTicketPack);
    if (!pack) Raise("the shop has no pack {}", kTicketPack);
    const std::string label = fmt::format("Purchase Store {} Pack", kTicketByAdvert);
    // Cash and tickets come from the pack's own entry, not from the product's reward list that
    // PurchaseSuccessful uses.
    const int cash = pack->AmountOf(RewardType::Cash);
    const int tickets = pack->AmountOf(RewardType::Ticket);
    Simulation::Schedule<PurchaseSuccessfulEvent>().packageName = kTicketByAdvert;
    Report(label);
    Balance::IncreamentCash(cash, label);
    Balance::IncreamentSkipIt(tickets, label);
}

Notification<bool>& RemoveAdsChecker::Checked() {
    return Runtime::Get<ChecksState>().checked;
}

Routine RemoveAdsChecker::Check() {
    co_await NextFrame();
    const bool owned = Economy::HasItemInInventory(noadsInventoryItem->Id);
    Log::Info(fmt::format("noadsInventoryItem: {}", owned ? "True" : "False"));
    // The advert state and the flag are both set before the notification, so listeners that query
    // either one see the finished result.
    AdsController::RemoveAds(owned);
    Runtime::Get<ChecksState>().done = true;
    Checked()(owned);
}

void RemoveAdsButton::OnEnabled() {
    WhileEnabled(AdsRemoveEvent::OnExecute(), &RemoveAdsButton::OnAddRemoved);
    WhileEnabled(RemoveAdsChecker::Checked(), [this](bool removed) { SetShown(!removed); });
}

void RemoveAdsButton::OnFirstFrame() {
    if (AdsController::IsAdsRemoved()) {
        SetShown(false);
        return;
    }
    Log::Info("adsremoveButton didnt disable because remove ads not working");
    // Before the office's check it is not known yet; the check shows it.
    SetShown(Runtime::Get<ChecksState>().done);
}

void RemoveAdsButton::SetShown(bool shown) {
    adsremoveButton->SetActive(shown);
    if (removedMark) removedMark->SetActive(!shown);
}

void DevFriend::OnSceneLoaded(const std::string&) {
    // Stopping the previous run first keeps two warm-ups from overlapping when scenes load in
    // quick succession.
    _warmUp.Stop();
    _warmUp = StartRoutine(WarmUp());
}

Routine DevFriend::WarmUp() {
    co_await NextFrame();
    const Ref<MainPanel> panel = CurrentOffice().mainPanel;
    // If the shop did not open, the routine ends here and so never closes one that it did not
    // open.
    if (!panel || !panel->OpenShopOnTop()) co_return;
    co_await NextFrame();
    // The panel is tested again because it may have gone during the frame in between.
    if (panel) panel->CloseShopOnTop();
}

} // namespace Quillmont
