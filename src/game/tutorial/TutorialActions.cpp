/*
 * Connects game messages to the progress of a tutorial. Each action announces itself through
 * Register, and TutorialController answers by linking its two notifications to the creator:
 * OnTaskComplete hides the passed step, OnLoadNextTutorial shows the next. A TutorialStart whose
 * Id matches tutorialID calls OnStepStarted, where most actions begin to Await the message that
 * fulfils their task. The stored walkthrough value decides at the start whether the tutorial goes
 * on or items begin to break.
 */
#include "game/tutorial/TutorialActions.h"

#include "engine/platform/Store.h"
#include "game/hud/FeedBackManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/player/Player.h"
#include "game/stations/Table.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr std::string_view kWalkthroughKey = "secound_office_tutorial";
constexpr int kWalkthroughDone = 5;
constexpr float kPointAboveDesk = 3;

} // namespace

Notification<TutorialAction&>& TutorialAction::Register() {
    return Runtime::Get<Notification<TutorialAction&>>();
}

template <class Trigger, class Handler>
void TutorialAction::Await(Handler handler) {
    // The handler has to remove its own subscription, but the id exists only after WhileEnabled
    // returns. The shared pointer lets the lambda be built first and read the id later.
    const auto id = std::make_shared<ListenerId>();
    *id = WhileEnabled(Trigger::OnExecute(), [id, handler](const Trigger& message) {
        if (handler(message)) Trigger::OnExecute().Remove(*id);
    });
}

void TutorialAction::OnEnabled() {
    WhileEnabled(TutorialStart::OnExecute(), &TutorialAction::SubscribeTutorialGameEvents);
}

void TutorialAction::SubscribeTutorialGameEvents(const TutorialStart& start) {
    if (start.tutorialData->Id == tutorialID) OnStepStarted();
}

void TutorialAction::CompleteAndGoOn() {
    // The passed step is hidden before the next is shown, so the hiding cannot hit the new step.
    OnTaskComplete();
    OnLoadNextTutorial();
}

void TutorialController::RegisterTutorials(TutorialAction& action) {
    action._tutorialCreator = tutorialCreator;
    action.OnTaskComplete.Add(*tutorialCreator, &TutorialCreator::HidePassedTutorial);
    action.OnLoadNextTutorial.Add(*tutorialCreator, &TutorialCreator::ShowNextTutorialIfHas);
}

void TutorialController::OnFirstFrame() {
    // A stored value below 5 resumes the tutorial; from 5 on, the end is announced and breaking
    // starts straight away.
    if (Store::GetInt(kWalkthroughKey) < kWalkthroughDone) return tutorialCreator->ShowNextTutorialIfHas();
    Simulation::Schedule<AllTutorialFinish>();
    Simulation::Schedule<StartItemBreaking>();
}

void PickFanTutorial::OnEnabled() {
    TutorialAction::OnEnabled();
    // Returning true ends the wait at the first breakage, so later ones neither move the pointer
    // nor replace the remembered table.
    Await<TableIItemBreak>([this](const TableIItemBreak& broken) {
        table = broken.table;
        const Vec3 above = table->Self().Position() + kUp * kPointAboveDesk;
        tutorialCreator->GetTutorialModel(tutorialID)->tutorialPoint->SetPosition(above);
        tutorialCreator->ShowNextTutorialIfHas();
        return true;
    });
}

void PickFanTutorial::OnStepStarted() {
    Await<PickBrokenObjectInteraction>([this](const PickBrokenObjectInteraction& picked) {
        // An item taken from another desk does not count, and false keeps the subscription for the
        // next pick.
        if (picked.table != table) return false;
        CompleteAndGoOn();
        return true;
    });
}

void TakeFanToRepairStationTutorial::OnStepStarted() {
    // The assignment sets the flag and also returns true, which ends this wait. The flag remembers
    // a repair that comes before the routine starts waiting for it.
    Await<FirstRepairInteraction>([this](const auto&) { return canGotoNext = true; });
    Await<TakeBrokenObjectToRepairInteraction>([this](const auto&) {
        // Handing in completes the step at once, but the next step is held back until the repair
        // is reported.
        OnTaskComplete();
        StartRoutine(GoOnWhenRepaired());
        return true;
    });
}

Routine TakeFanToRepairStationTutorial::GoOnWhenRepaired() {
    co_await Until([this] { return canGotoNext; });
    OnLoadNextTutorial();
}

void PickupFixedFanTutorial::OnStepStarted() {
    Await<PickupFixedObjectInteraction>([this](const auto&) {
        CompleteAndGoOn();
        return true;
    });
}

void PutFixedFanOnTableTutorial::OnStepStarted() {
    Await<PutFixedObjecOnTableInteraction>([this](const auto&) {
        CompleteAndGoOn();
        // From now on TutorialController skips the tutorial on its first frame.
        Store::SetInt(kWalkthroughKey, kWalkthroughDone);
        return true;
    });
}

void TakeFixedFanOnTableTutorial::OnEnabled() {
    // The base OnEnabled is not called, so TutorialStart has no effect here and the hand-in alone
    // completes the action.
    WhileEnabled(TakeBrokenObjectToRepairInteraction::OnExecute(), [this] { CompleteAndGoOn(); });
}

void UnlockMagazinePrinterTutorial::OnEnabled() {
    TutorialAction::OnEnabled();
    WhileEnabled(OnTaskComplete, &UnlockMagazinePrinterTutorial::RemoveBlockers);
    WhileEnabled(UnlockNewItem::OnExecute(), [this](const UnlockNewItem& unlock) {
        // Heard from the moment of enabling, but an unlock counts only while this step is showing.
        // One that comes earlier is caught by OnStepStarted.
        if (unlock.item == itemToUnlock && _tutorialCreator && _tutorialCreator->IsShowing(tutorialID)) Complete();
    });
}

void UnlockMagazinePrinterTutorial::OnStepStarted() {
    // An item owned before the step began would send no further unlock message, and the step would
    // never end.
    if (Economy::HasItemInInventory(itemToUnlock->Id)) Complete();
}

void UnlockMagazinePrinterTutorial::RemoveBlockers() {
    // Runs on completion; unless the second item is owned, the zone stays and this call starts no
    // breaking.
    if (!Economy::HasItemInInventory(itemToRemoveUnlockZone->Id)) return;
    if (unlockzoneObject) unlockzoneObject->Hide();
    Simulation::Schedule<StartItemBreaking>();
}

void TutorialMoneyBoxContainer::OnEnabled() {
    // The box uses its tutorialID as the storage key, where 1 means already collected.
    if (Store::GetInt(tutorialID) == 1) Self().Hide();
}

void TutorialMoneyBoxContainer::OnTriggerEnter(Collider& other) {
    if (!other.Self().Find<Player>()) return;
    CurrentOffice().feedBackManager->PlayTokenCollectFeedback(currencyInBox.Amount);
    Economy::IncrementBalance(currencyInBox);
    Simulation::Schedule<TokenGetEvent>().currency = currencyInBox;
    AnalyticsController::ItemAcquired("income", "tutorialMoney", currencyInBox.CurrenncyItem->Id,
                                      float(currencyInBox.Amount));
    // Raises completion without OnLoadNextTutorial, so the box itself does not bring up a further
    // step.
    OnTaskComplete();
    // Stored so that the box hides itself when it is next enabled and the cash is not paid twice.
    Store::SetInt(tutorialID, 1);
    Self().Hide();
}

} // namespace Quillmont
