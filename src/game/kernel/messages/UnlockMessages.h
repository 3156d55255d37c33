#pragma once

#include "game/kernel/messages/Message.h"
#include "packages/economy/EconomyItems.h"

// Things bought in unlock zones.
namespace Quillmont {

/// A zone's item became owned: paid in full, or restored.
struct UnlockItem final : Message<UnlockItem> {
    Ref<PlayerInventoryItem> item;
};

/// A zone placed its item. Plays the unlock show and reports the item's list price as spent.
struct UnlockNewItem final : Message<UnlockNewItem> {
    Vec3 position{};
    Ref<Object> itemUnlocked;
    Ref<Object> pushPlayerToPosition;
    Ref<Unlockzone> unlockZone;
    Ref<PlayerInventoryItem> item;
    bool hasUnlockAnimation = false;
    void Execute() override;
};

/// An item was added to the inventory. Nothing raises or handles it.
struct InventoryItemUnlocked final : Message<InventoryItemUnlocked> {}; // Waits for a listener.

/// A placed item finished popping up, or was restored without the show.
struct EndOfUnlockedAnimationEvent final : Message<EndOfUnlockedAnimationEvent> {};

/// A zone placed its station, helper or area for the first time.
struct GamePlayUpgradeEvent final : Message<GamePlayUpgradeEvent> {};

/// A genre desk was placed.
struct CharTableUnlockEvent final : Message<CharTableUnlockEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// A binding machine was placed.
struct PaperToBoxUnlocked final : Message<PaperToBoxUnlocked> {};

/// The book zone opened for the first time.
struct OpeningBookZoneEvent final : Message<OpeningBookZoneEvent> {};

/// A library desk was placed.
struct DeskUnlockEvent final : Message<DeskUnlockEvent> {
    Ref<Object> UnlockZone;
};

/// A library shelf was placed.
struct ShelfUnlockEvent final : Message<ShelfUnlockEvent> {
    Ref<Object> UnlockZone;
};

/// A helper who fills the shelves of that genre was hired.
struct HireStorageToShelfHelper final : Message<HireStorageToShelfHelper> {
    BookTypeOffice1 bookType{};
};

} // namespace Quillmont
