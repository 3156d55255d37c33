#pragma once

#include "game/Quillmont.h"
#include "game/kernel/ShopRecords.h"

namespace Quillmont {

/// The office's shop: it gives the player the packs of its catalogue, and sells them for their prices or, the ticket
/// pack alone, for an advert.
class ShopManager final : public Component {
public:
    /// The product of the ticket pack that an advert pays for.
    static constexpr std::string_view kTicketByAdvert = "SkipIt01";
    static constexpr std::string_view kTicketPack = "Skip it Ticket";

    /// Gives the player what the product holds. A product that the catalogue does not have gives nothing.
    void PurchaseSuccessful(const std::string& productId);
    /// Charges the product's price, if it can be paid, and gives it in the same frame; the ticket pack is paid with a
    /// rewarded advert instead. A product sold elsewhere, as in an app store, is not sold here.
    void Purchase(const std::string& productId);
    /// The advert's reward: gives the ticket pack.
    void PurchaseTickeyWithAD() { GiveTicketPack(*shopSO); }
    /// Switches adverts off if the player owns the no-ads item, and on if not.
    void SetRemoveAD();

    /// Whether the product's price can be paid now, here.
    bool CanBuy(const std::string& productId) const;
    /// Whether the player owns everything that the product gives and may own only once.
    bool IsOwned(const std::string& productId) const;

    Ref<ShopSO> shopSO;
    Ref<PlayerInventoryItem> removeADInventoryItem;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    /// Needs no manager, since an advert may outlast it.
    static void GiveTicketPack(const ShopSO& shop);
};

/// Sets the no-ads switch from what the player owns, a frame after the office starts.
class RemoveAdsChecker final : public Component {
public:
    /// Raised with the switch, once it is set.
    static Notification<bool>& Checked();

    Ref<PlayerInventoryItem> noadsInventoryItem;

private:
    void OnFirstFrame() override { StartRoutine(Check()); }
    Routine Check();
};

/// Hides its button once adverts are off, and keeps it hidden until the office's check has found them on.
class RemoveAdsButton final : public Component {
public:
    void OnAddRemoved() { SetShown(false); }

    Ref<Object> adsremoveButton;
    Ref<Object> removedMark; ///< Shown instead, if there is one.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void SetShown(bool shown);
};

/// Kept across scenes: after each one loads, it opens the shop window unseen and closes it again, so that its first
/// real opening is quick. It stops at the first step that finds no window.
class DevFriend final : public Component {
private:
    void OnSceneLoaded(const std::string& scene) override;
    Routine WarmUp();

    RoutineHandle _warmUp;
};

} // namespace Quillmont
