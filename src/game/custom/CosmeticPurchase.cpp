/*
 * Saves which cosmetic is chosen for each slot, and grants and charges purchases. The two are
 * separate: buying never changes the saved choice, and choosing doesn't ask about ownership. The
 * affordability checks stand apart from the purchase, so callers must run them first.
 */
#include "game/custom/CosmeticPurchase.h"

#include "game/kernel/Balance.h"
#include "game/kernel/PlayerprefManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"

namespace Quillmont {

const char* CosmeticChoice::Key(CosmeticSlot slot) {
    // Without a default case, a compiler that checks switches over enums can point to a new slot
    // that has no key. Each slot needs a key of its own, or two choices would overwrite each
    // other.
    switch (slot) {
        case CosmeticSlot::Environment: return "CurrentEnvironmentID";
        case CosmeticSlot::ManagerSkin: return "CurrentManagerSkin";
        case CosmeticSlot::HelperSkin: return "CurrentHelperSkin";
        case CosmeticSlot::WaiterSkin: return "CurrentWaiterSkin";
        case CosmeticSlot::MaidSkin: return "CurrentMadeSkin";
        case CosmeticSlot::BarPack: return "CurrentBarListID";
        case CosmeticSlot::ArcadePack: return "CurrentArcadeListID";
        case CosmeticSlot::DancePack: return "CurrentDanceListID";
        case CosmeticSlot::SpaPack: return "CurrentMassajListID";
    }
    return "";
}

std::string CosmeticChoice::Get(CosmeticSlot slot) {
    return Store::GetString(Key(slot), "");
}

void CosmeticChoice::Set(CosmeticSlot slot, const std::string& id) {
    Store::SetString(Key(slot), id);
}

int CosmeticPurchase::Amount(const PurchaseData& pData) {
    // Check and charge both use this, so they agree on the sum: a price of 4.99 counts as 4, and
    // 0.5 as nothing.
    return int(pData.price);
}

void CosmeticPurchase::BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData,
                                 const Rules& rules) {
    const std::string id = inventoryItem ? inventoryItem->Id : std::string();
    // The grant's result is not looked at: a refusal, such as an item already owned, still charges below.
    Economy::BuyInventoryItem(inventoryItem, {}, false);
    if (rules.report) {
        AnalyticsController::SendEvent("Purchase " + id);
        FirebaseManager::LogEvent("Purchase_" + id);
    }
    // May be left empty, and calling an empty function would throw. It runs while the balance
    // still holds the price.
    if (rules.afterGrant) rules.afterGrant();
    const std::string reason = "Purchase " + id;
    const int amount = Amount(pData);
    switch (pData.Type) {
        case PurchaseType::Cash: Balance::DecreamentCash(amount, reason); break;
        case PurchaseType::Gem: Balance::DecreamentGem(amount, reason); break;
        case PurchaseType::Ticket: Balance::DecreamentSkipIt(amount, reason); break;
        case PurchaseType::Ad:
            // With a price of 3, a balance of 3 tickets drops to 0, while a balance of 2 stays
            // untouched.
            if (rules.adTakesTickets && Balance::GetTicket() >= amount) Balance::DecreamentSkipIt(amount, reason);
            break;
        // Free and InApp end up here and take nothing from a balance.
        default: break;
    }
}

bool CosmeticPurchase::CanPurchase(const RewardData& reward) {
    switch (reward.Type) {
        // An exact match is enough: 50 covers 50.
        case RewardType::Cash: return Balance::GetCash() >= reward.Amount;
        case RewardType::Gem: return Balance::GetGem() >= reward.Amount;
        case RewardType::Ticket: return Balance::GetTicket() >= reward.Amount;
        default: return false;
    }
}

bool CosmeticPurchase::CanAfford(const PurchaseData& pData) {
    const int amount = Amount(pData);
    switch (pData.Type) {
        case PurchaseType::Cash: return Balance::GetCash() >= amount;
        case PurchaseType::Gem: return Balance::GetGem() >= amount;
        case PurchaseType::Ticket: return Balance::GetTicket() >= amount;
        case PurchaseType::Free: return true;
        // An Ad price gives false whatever the ticket balance, though BuyCustom may take tickets
        // for it, so callers have to handle adverts separately.
        default: return false;
    }
}

bool CosmeticPurchase::IsOwned(const PlayerInventoryItem& item) {
    return Economy::HasItemInInventory(item.Id);
}

} // namespace Quillmont
