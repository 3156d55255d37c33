#pragma once

#include "game/stacks/Zone.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

class AnimationController;
class CashierPackingSystem;
class Unlockzone;

/// The place behind a counter, where the player can stand in for its helper.
class CashierHelperZone final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override { Note(body, true); }
    void OnTriggerExit(Collider& body) override { Note(body, false); }

    bool isPlayerCashier = false;

private:
    void Note(Collider& body, bool inside);
};

/// The counter of one line, on that line's object: it knows whether anyone serves there.
class CashierCounterHelper final : public Component {
public:
    /// With no item the counter needs no staff, and shows nothing.
    void Initialized(Ref<PlayerInventoryItem> helperItem);

    bool HiredCashierHelper() const;
    bool HasCashierHelper() const { return HiredCashierHelper() || cashierHelperZone->isPlayerCashier; }
    Object& GetCashierHelper() const { return *cashierHelper; }

    Ref<CashierHelperZone> cashierHelperZone;
    Ref<Object> cashierHelper; ///< The hired figure.
    Ref<Unlockzone> helperUnlockZone;
    Ref<Object> helperUnlockZoneObj;
    Ref<Object> cashierHelperZoneView;
    Ref<Object> feverObj;                           ///< May be absent.
    Ref<AnimationController> animationController;   ///< The figure's, once the counter has a helper to hire.
    Ref<CashierPackingSystem> cashierPackingSystem; ///< The box show that its helper packs with.

private:
    Ref<PlayerInventoryItem> _id;
};

} // namespace Quillmont
