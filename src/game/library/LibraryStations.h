// The library's stations: its door, its shelves, and its cashiers that take payment from either side.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/bookstore/BookShelf.h"
#include "game/stations/Table.h"
#include "packages/economy/EconomyItems.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Quillmont {

class ActiveBoosterReaction;
class CashierCounterHelper;
class CashierHelperZone;
class CustomerQueue;
class MakeToken;
class TokenHolder;
class Unlockzone;
struct CashierData;

/// The library's automatic door. It opens for the first body that stands in it and closes when that body leaves.
class Office3Door final : public Component, public ContactListener {
public:
    static constexpr std::string_view IsOpen = "isOpen"; ///< 1 open, 2 shut.

    Ref<Animator> anim;
    std::string firstPerson; ///< The name of the body that opened it; empty while it is shut.

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A library shelf: it hands its top book to readers, and shows none of the books it holds.
class Office3BookShelf final : public BookShelf {
private:
    void Handing(BookInstance& book) override;
};

/// A group of library shelves, bought together, all of one genre.
class ShelfOffice3Controller final : public Component {
public:
    void Initialized(BookTypeOffice1 type);

    std::vector<Ref<BookShelf>> bookShelf;
    BookTypeOffice1 _bookType = BookTypeOffice1::None;
};

/// A cashier of the library, at which readers queue and pay before they fetch their book.
class CashierDoubleSide : public Component, public IinventoryItem {
public:
    void Initialized(std::string id, Ref<PlayerInventoryItem> helperItem);
    /// Lays out the coins of one payment and moves the queue up. A non-zero amount replaces the coins per customer.
    void EndOfPayment(int amount);
    /// Whether somebody serves: always, without a hireable helper.
    bool HasCashierHelper() const;
    float GetPaymentTime() const;
    void Active2XIncome();
    void Deactive2XIncome();

    void Set_InventoryID(std::string id) override { inventoryId = std::move(id); }
    const std::string& ItemInventoryID() const override { return inventoryId; }

    Ref<CustomerQueue> customerQueue;
    Ref<TokenHolder> _tokenHolder;
    std::string inventoryId;
    Ref<MakeToken> makeToken;
    Ref<ActiveBoosterReaction> booster;
    bool isActive2XInComeMode = false;
    Ref<Object> profitPs;
    Ref<CashierData> data;
    Ref<CashierCounterHelper> cashierCounter; ///< May be absent.
    Ref<Object> lookAtPoint;                  ///< Where a paying reader looks.
    Notification<> OnPaid;

private:
    void AddToCashierList();
    Routine CreateToken(int amount);
};

class CashierFirstSide final : public CashierDoubleSide {};
class CashierSecondSide final : public CashierDoubleSide {};

/// The hireable helper of a cashier's second side.
class CashierSecondSideHelper final : public Component {
public:
    void Initialized(Ref<PlayerInventoryItem> item);
    bool HiredCashierHelper() const;
    bool HasCashierHelper() const;

    Ref<CashierHelperZone> cashierHelperZone;
    Ref<Object> cashierHelper;
    Ref<Unlockzone> helperUnlockZone;
    Ref<Object> helperUnlockZoneObj;
    Ref<Object> cashierHelperZoneView;
    Ref<PlayerInventoryItem> _id;
};

/// Offers the second cashier once the first is bought, and leaves for good once both are.
class CashierUnlockController final : public Component {
public:
    Ref<PlayerInventoryItem> cashierFirstInventoryItem;
    Ref<PlayerInventoryItem> cashierSecondInventoryItem;
    bool fistUnlocked = false;
    bool secondUnlocked = false;
    Ref<Object> secondUnlockZoneObject;

private:
    void OnUpdate() override;
};

} // namespace Quillmont
