#pragma once

#include "game/stations/Table.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

class ActiveBoosterReaction;
class CashierCounterHelper;
class CustomerQueue;
class MakeToken;
class OutdoorPackingBoxAnimation;
class TokenHolder;
struct CashierData;

/// The desk at which customers queue and pay. It lays their money on its pile of cash.
class Cashier final : public Component, public IinventoryItem {
public:
    /// The items are those that hire the two counters' helpers; a counter without one needs no staff.
    void Initialized(std::string id, Ref<PlayerInventoryItem> inventoryCashier = nullptr,
                     Ref<PlayerInventoryItem> inventoryCashier2 = nullptr);
    /// Sets up the counters, and opens the second line for good if the first is staffed now.
    void ControllCashierLine();

    /// The line for a newcomer.
    CustomerQueue& GetCashierQueue() const;
    static bool HasCashierHelper(Ref<CashierCounterHelper> counter);
    static Object& GetCashierHelper(CashierCounterHelper& counter);
    float GetPaymentTime() const { return payTime; }
    /// Whether the second line has opened, which it does for good once the first counter is staffed.
    bool Has2Line() const { return has2Line; }
    /// Pays out and advances the line. No line means the first; an amount of 0 means as many tokens as last time.
    void EndOfPayment(Ref<CustomerQueue> queue, int amount);

    void Set_InventoryID(std::string id) override { inventoryId = std::move(id); }
    const std::string& ItemInventoryID() const override { return inventoryId; }

    void ActiveFever() { SetFever(true); }
    void DeactiveFever() { SetFever(false); }
    void Active2XIncome() { SetDoubleIncome(true); }
    void Deactive2XIncome() { SetDoubleIncome(false); }

    Ref<CustomerQueue> customerQueue;
    Ref<TokenHolder> _tokenHolder;
    Ref<MakeToken> makeToken;
    Ref<ActiveBoosterReaction> booster; ///< Relays double income.
    Ref<Object> profitPs;
    Ref<CashierData> data;
    Notification<> OnPaid;

    // These may be absent.
    Ref<CustomerQueue> customerQueue2;
    Ref<CashierCounterHelper> cashierCounter;
    Ref<CashierCounterHelper> cashierCounter2;
    Ref<ActiveBoosterReaction> _activeBoosterReaction;
    /// The desk's own box show, for a line where no helper packs.
    Ref<OutdoorPackingBoxAnimation> packingBoxAnimationSystem;

private:
    void AddToCashierList();
    Routine CreateToken(int amount);
    void SetFever(bool on);
    void SetDoubleIncome(bool on);

    std::string inventoryId;
    Ref<PlayerInventoryItem> cashierInvemtory1;
    Ref<PlayerInventoryItem> cashierInvemtory2;
    float payTime = 0; ///< Seconds.
    bool isActive2XInComeMode = false;
    bool has2Line = false;
};

} // namespace Quillmont
