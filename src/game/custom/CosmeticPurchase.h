// How decor packs, staff skins and joy-room packs are owned, chosen and bought: one rule set for all three.
#pragma once

#include <functional>
#include <string>

#include "game/Quillmont.h"
#include "game/kernel/Rewards.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

/// The slots whose chosen item is saved, each under its key in the key-value store.
NAMED_ENUM(CosmeticSlot, Environment, ManagerSkin, HelperSkin, WaiterSkin, MaidSkin, BarPack, ArcadePack, DancePack,
           SpaPack)

/// The saved choice of each slot. An id that matches no item of its list shows the slot's default.
struct CosmeticChoice {
    /// Empty when never set.
    static std::string Get(CosmeticSlot slot);
    static void Set(CosmeticSlot slot, const std::string& id);
    /// The key of the slot in the store. These keys are on players' devices: their spelling stays.
    static const char* Key(CosmeticSlot slot);
};

/// The common buy operation. Owning an item is exactly having it in the economy's inventory.
struct CosmeticPurchase {
    /// How a kind of cosmetic differs from the others.
    struct Rules {
        /// An `Ad` price takes tickets when the balance covers it, and nothing otherwise (the window has shown an
        /// advert in that case). Without it an `Ad` price charges nothing.
        bool adTakesTickets = false;
        /// Sends "Purchase <id>" to analytics and "Purchase_<id>" to the direct log.
        bool report = true;
        /// Runs between the grant and the charge (the joy room raises its message there).
        std::function<void()> afterGrant;
    };

    /// Grants the item without looking at the balance, then charges its price by its type. A refused grant (an item
    /// already owned) still charges; a charge the balance cannot cover takes nothing and the item stays granted.
    /// Windows check affordability before they call this.
    static void BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData, const Rules& rules);
    static void BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData) {
        BuyCustom(std::move(inventoryItem), pData, Rules{});
    }

    /// The amount charged: the price truncated toward zero.
    static int Amount(const PurchaseData& pData);
    /// Whether the balance of the reward's currency holds its amount; false for a reward that is no currency.
    static bool CanPurchase(const RewardData& reward);
    /// Whether the balance of the price's currency covers it; true for `Free`, false for `InApp` and `Ad`.
    static bool CanAfford(const PurchaseData& pData);
    static bool IsOwned(const PlayerInventoryItem& item);
};

} // namespace Quillmont
