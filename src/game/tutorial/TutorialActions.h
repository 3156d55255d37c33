#pragma once

#include "engine/physics/Collider.h"
#include "game/kernel/Declarations.h"
#include "game/tutorial/TutorialCreator.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

struct TutorialStart;

/// Watches play for the task of one tutorial step.
class TutorialAction : public Component {
public:
    /// Raised by each action on its first frame.
    static Notification<TutorialAction&>& Register();

    std::string tutorialID; ///< Of its step.
    Ref<TutorialCreator> _tutorialCreator;
    Notification<> OnTaskComplete;
    Notification<> OnLoadNextTutorial;

protected:
    void OnEnabled() override;
    virtual void OnStepStarted() {}
    void CompleteAndGoOn();
    /// Calls `handler` for each such message, until it returns true or the action is disabled.
    template <class Trigger, class Handler>
    void Await(Handler handler);

private:
    void OnFirstFrame() override { Register()(*this); }
    void SubscribeTutorialGameEvents(const TutorialStart& start);
};

/// Ties the actions to their tutorial, and resumes it unless the repair walkthrough is behind the player.
class TutorialController final : public Component {
public:
    Ref<TutorialCreator> tutorialCreator;

private:
    void OnEnabled() override { WhileEnabled(TutorialAction::Register(), &TutorialController::RegisterTutorials); }
    void OnFirstFrame() override;
    void RegisterTutorials(TutorialAction& action);
};

/// Starts its step at the first desk where something breaks, and waits until the item is taken from there.
class PickFanTutorial final : public TutorialAction {
public:
    Ref<TutorialCreator> tutorialCreator;

private:
    void OnEnabled() override;
    void OnStepStarted() override;

    Ref<Table> table;
};

/// Waits until the broken item is handed in; the next step waits for its repair.
class TakeFanToRepairStationTutorial final : public TutorialAction {
private:
    void OnStepStarted() override;
    Routine GoOnWhenRepaired();

    bool canGotoNext = false;
};

/// Waits until the repaired item is picked up.
class PickupFixedFanTutorial final : public TutorialAction {
    void OnStepStarted() override;
};

/// Waits until the repaired item is back on its desk, which ends the walkthrough for good.
class PutFixedFanOnTableTutorial final : public TutorialAction {
    void OnStepStarted() override;
};

/// Completes whenever a broken item is handed in, whatever the step.
class TakeFixedFanOnTableTutorial final : public TutorialAction {
    void OnEnabled() override;
};

// These two only register.
class OpenSupplyRoomTutorial final : public TutorialAction {};
class UnlockRepairStationTutorial final : public TutorialAction {};

/// Waits until an item is owned. If a second one is owned by then, desk items start to break.
class UnlockMagazinePrinterTutorial : public TutorialAction {
public:
    Ref<PlayerInventoryItem> itemToUnlock;
    Ref<PlayerInventoryItem> itemToRemoveUnlockZone;
    Ref<Object> unlockzoneObject; ///< Hidden as the breaking starts; may be absent.

private:
    void OnEnabled() override;
    void OnStepStarted() override;
    void RemoveBlockers();
    virtual void Complete() { OnTaskComplete(); }
};

/// The same, going on to the next step.
class UnlockMagazineToMoneyTableTutorial final : public UnlockMagazinePrinterTutorial {
    void Complete() override { CompleteAndGoOn(); }
};

/// A box of cash that the player gets once, by walking into it.
class TutorialMoneyBoxContainer final : public TutorialAction, public ContactListener {
public:
    CurrencyExchangeItem currencyInBox;

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Quillmont
