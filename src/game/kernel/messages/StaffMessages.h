#pragma once

#include "game/kernel/messages/Message.h"
#include "packages/economy/EconomyItems.h"

#include <memory>

// Staff, their joy room, and the looks of people and rooms.
namespace Quillmont {

/// A worker's massage began.
struct StartMassageEvent final : Message<StartMassageEvent> {};

/// The workers leave for the joy room.
struct GoJoyroomEvent final : Message<GoJoyroomEvent> {};

/// The joy-room visit ended.
struct BackToWorkEvent final : Message<BackToWorkEvent> {};

/// The mood bar is all but empty.
struct NegativeMoodEvent final : Message<NegativeMoodEvent> {};

/// A worker stopped working for the first time ever.
struct FirstSleepModeEvent final : Message<FirstSleepModeEvent> {};

/// The joy room is being presented. Its tutorial listens; nothing raises it.
struct JoyRoomPresentEvent final : Message<JoyRoomPresentEvent> {};

/// The first part of the joy room was unlocked. Reports it to analytics.
struct UnlockJoyRoomPartOneEvent final : Message<UnlockJoyRoomPartOneEvent> {
    void Execute() override;
};

/// The joy room placed its packs. Nothing listens, and nothing fills in the item.
struct InstantiateJoypackEvent final : Message<InstantiateJoypackEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// A joy-room pack was bought.
struct PurchasedJoypackEvent final : Message<PurchasedJoypackEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// A joy-room pack was chosen in its list, which no window shows yet.
struct SelectedJoyroomPackEvent final : Message<SelectedJoyroomPackEvent> {
    Ref<JoyroomtItem> joyItem;
};

/// The bar minigame started or ended.
struct MinigameBarEvent final : Message<MinigameBarEvent> {
    bool start = false;
};

/// An environment pack is to be applied.
struct ChangeEnvironmentEvent final : Message<ChangeEnvironmentEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// The chosen environment was placed.
struct InstantiateEnvironmentEvent final : Message<InstantiateEnvironmentEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// An environment pack was bought.
struct PurchasedEnvironmentEvent final : Message<PurchasedEnvironmentEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// An environment pack was chosen in its list.
struct SelectedEnvironmentPackEvent final : Message<SelectedEnvironmentPackEvent> {
    Ref<EnvironmentItem> envItem;
};

/// The helpers' skin changed. Plays the upgrade sound.
struct ChangeHelperSkinEvent final : Message<ChangeHelperSkinEvent> {
    void Execute() override;
};

/// That role's skin changed.
struct ChangeManagerSkinEvent final : Message<ChangeManagerSkinEvent> {};
struct ChangeWaiterSkinEvent final : Message<ChangeWaiterSkinEvent> {};
struct ChangeMaideSkinEvent final : Message<ChangeMaideSkinEvent> {};

/// A skin was bought or won.
struct PurchasedSkinEvent final : Message<PurchasedSkinEvent> {
    Ref<PlayerInventoryItem> inventoryItem;
};

/// A skin was chosen.
struct SelectedSkinPackEvent final : Message<SelectedSkinPackEvent> { // Waits for a receiver.
    Ref<SkinItem> skinItem;
};

/// A skin pack was chosen in the locker room.
struct SelectedSkinPackLockerRoom final : Message<SelectedSkinPackLockerRoom> {
    std::shared_ptr<SkinPack> skinItem;
};

} // namespace Quillmont
