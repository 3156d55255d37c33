/*
 * Runs the shelf delivery as a loop between two places: taking a book turns the pointer to the
 * science area, and shelving one counts it and turns the pointer back. The flag canDeliverBook
 * remembers which end is shown, so repeated messages do not move the pointer again. Missions are
 * reset and started on the first frame.
 */
#include "game/missions/MissionHandlerOffice2.h"

#include "engine/platform/Store.h"
#include "game/boosters/BoosterController.h"
#include "game/boss/BossPopups.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/missions/Mission.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

using enum MissionID;

namespace {

constexpr std::string_view kWelcomeClaimed = "GetStartRewardOffice2";

bool WelcomeClaimed() {
    return Store::GetInt(kWelcomeClaimed) == 1;
}

} // namespace

void MissionHandlerOffice2::OnEnabled() {
    WhileEnabled(StorageInteraction::OnExecute(), &MissionHandlerOffice2::OnBookTaken);
    // Only a book put on a shelf counts: one carried from the truck into a storage is not yet delivered.
    WhileEnabled(PlayerTransportingBookToShelfOffice2::OnExecute(), &MissionHandlerOffice2::OnBookShelved);
}

void MissionHandlerOffice2::OnFirstFrame() {
    if (WelcomeClaimed() && PlayerprefManager::GetRate() == 0) {
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::OVER_CURRENT);
    }
    RewardListPopup::PayWhatIsOwed();
    missionCreator->Initialized();
    missionCreator->ShowNextMissionIfHas();
}

bool MissionHandlerOffice2::CanCheckMission() const {
    return missionCreator->GetCurrentMission() != nullptr;
}

void MissionHandlerOffice2::ShowStartReward() {
    // The claim is checked when this is called, not again when the windows open a second later.
    if (WelcomeClaimed()) return;
    After(kWelcomeDelay, [] {
        // The rate-us window is requested first because the welcome window is to open over it.
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::STACK);
        WindowHelper::ShowNewOfficeWelcomePopup(WindowShowType::OVER_CURRENT, BossRewardType::StartedRewardOffice2);
    });
}

void MissionHandlerOffice2::Show2XIncomBooster() {
    CurrentOffice().boosterController->ShowBooster(BoosterName::XIncom);
}

void MissionHandlerOffice2::ChangePointer(MissionID id, bool toShelf) {
    // Taking a second book before shelving the first changes nothing, since the pointer is already
    // at the shelf. Other missions are ignored.
    if (id != DeliverBookToScienceShelfOff2 || toShelf == canDeliverBook) return;
    canDeliverBook = toShelf;
    if (const Ref<Mission> view = missionCreator->GetCurrentMissionObject()) {
        view->ChangePointer(toShelf ? *scienceAreaPos : *storagePos);
    }
}

void MissionHandlerOffice2::OnBookTaken() {
    if (CanCheckMission() && missionCreator->IsCurrent(DeliverBookToScienceShelfOff2)) {
        ChangePointer(DeliverBookToScienceShelfOff2, true);
    }
}

void MissionHandlerOffice2::OnBookShelved() {
    if (!CanCheckMission() || !missionCreator->IsCurrent(DeliverBookToScienceShelfOff2)) return;
    // Progress is added before the goal is checked, so the last book counts. With a goal of 3,
    // books one and two send the pointer back to the storage, and the third raises the end and
    // leaves it at the shelf.
    missionCreator->UpdateProgressInMission(1);
    if (missionCreator->IsCurrentMissionProgressDone()) {
        EndMissionEvent::Raise(DeliverBookToScienceShelfOff2);
    } else {
        ChangePointer(DeliverBookToScienceShelfOff2, false);
    }
}

} // namespace Quillmont
