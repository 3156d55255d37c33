/*
 * Listens to messages from play and passes them to MissionCreator as progress or as the end of a
 * mission. Simple missions end on one trigger bound by EndOn, while deliveries go through Count,
 * or through CountTrip when a whole trip counts as one. Ends go out as EndMissionEvent, so the
 * creator handles them a moment later. On the first frame the mission list is reset, corrected by
 * what the player owns and then started, in that order.
 */
#include "game/missions/MissionHandlerOffice1.h"

#include "game/boss/BossPopups.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/storage/StorageManager.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

using enum MissionID;

namespace {

constexpr float kMinigameCheckSeconds = 1;

} // namespace

// The id is fixed when the listener is bound, but whether it is current is checked each time the
// trigger fires. A trigger that comes while another mission runs is ignored.
template <class Trigger>
void MissionHandlerOffice1::EndOn(MissionID id) {
    WhileEnabled(Trigger::OnExecute(), [this, id] {
        if (missionCreator->IsCurrent(id)) EndMissionEvent::Raise(id);
    });
}

void MissionHandlerOffice1::OnEnabled() {
    EndOn<PutPaperOnPapertToBox>(DropPaperToBindingMachine);
    EndOn<PaperToBoxInteraction>(CollectRawBook);
    EndOn<RawBookToCharBookInteraction>(CollectBook);
    EndOn<PlayerTransportingRawBook>(DropRawBook);
    EndOn<PlayerTransportingBox>(DropBook);
    EndOn<CollectMoneyEvent>(CollectMoney);
    EndOn<CollectGemEvent>(CollectGem);
    EndOn<GoJoyroomEvent>(OnBoardMood);
    // The same message ends DropBook at the first box, whereas this mission adds one for each
    // message until its goal.
    WhileEnabled(PlayerTransportingBox::OnExecute(), [this] {
        if (missionCreator->IsCurrent(DeliverBooksToStorage)) Count();
    });
    WhileEnabled(MissionStart::OnExecute(), &MissionHandlerOffice1::SkipPickUpIfCarrying);
    WhileEnabled(PrinterInteraction::OnExecute(), &MissionHandlerOffice1::OnPaperTaken);
    WhileEnabled(PlayerTransportingPaper::OnExecute(), &MissionHandlerOffice1::OnPaperDelivered);
}

void MissionHandlerOffice1::OnFirstFrame() {
    // The key is the one the second office uses for its welcome gift, so the window opens here
    // just for a player who has claimed that gift and whose rate value is still 0.
    if (Store::GetInt("GetStartRewardOffice2") == 1 && PlayerprefManager::GetRate() == 0) {
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::OVER_CURRENT);
    }
    StarterBossRewardPopup::PayWhatIsOwed();
    StartMissions();
}

void MissionHandlerOffice1::StartMissions() {
    const int count = int(missionCreator->missionModel.size());
    // A list of one entry or none starts no mission. Its reveal step runs directly and the bar is
    // hidden.
    if (count <= 1) {
        for (int index = 0; index < count; ++index) missionCreator->AfterThisMissionAction(index);
        missionCreator->EndAllMission();
        return;
    }
    missionCreator->Initialized();
    // This has to stand between the two calls around it: Initialized resets the definitions, and
    // ShowNextMissionIfHas leads to the check that passes finished entries.
    CheckInventory();
    missionCreator->ShowNextMissionIfHas();
    // The check is delayed because a mission becomes current only after its own wait in the
    // creator's routine.
    After(kMinigameCheckSeconds, [this] { CheckMinigame(); });
}

void MissionHandlerOffice1::DoneMinigameMission() {
    EndMissionEvent::Raise(OnBoardMinigameBar);
}

void MissionHandlerOffice1::CheckMinigame() {
    if (missionCreator->IsCurrent(OnBoardMinigameBar)) DoneMinigameMission();
}

void MissionHandlerOffice1::ProfileTutorial() {
    OfficeModel& office = CurrentOffice();
    Instantiate(bossTemplate, office.spawnPoint->Position(), office.spawnPoint->Rotation());
    office._IsProfileTutorial = office._DontShowInterstatial = true;
}

void MissionHandlerOffice1::EnvironmentTut() {
    Simulation::GetModel<Office1Model>()._IsTutorialEnvironment = CurrentOffice()._DontShowInterstatial = true;
    envNaraton->Show();
}

void MissionHandlerOffice1::SkinTut() {
    Simulation::GetModel<Office1Model>()._IsSkinTutorial = CurrentOffice()._DontShowInterstatial = true;
    if (skinNaraton) skinNaraton->Show();
}

void MissionHandlerOffice1::StartTransportStorage() {
    if (const auto storage = Simulation::GetModel<Office1Model>().storageManager) storage->TransportPermission();
}

void MissionHandlerOffice1::CheckInventory() {
    // One item can prove several missions: owning "bar" passes both GetJoyroomReward and
    // ComeBossJoyroom. The flags are set in memory and worked out again at each start, and ids
    // missing from the list are skipped.
    static constexpr std::pair<MissionID, std::string_view> kProofs[] = {
        {GetSkin, "skinmanager01"}, {GetEnvironment, "environment0.5"},     {GetJoyroomReward, "bar"},
        {ComeBossJoyroom, "bar"},   {ComeBossBookzone, "printer_5k_part2"}, {ChooseOfficeName, "printer_100"},
    };
    for (const auto& [id, item] : kProofs) {
        const auto mission = missionCreator->GetMissionModel(id);
        if (mission && Economy::HasItemInInventory(item)) mission->missionSo->isDone = true;
    }
}

// A player whose hands are full already would be sent to a printer that gives him nothing.
void MissionHandlerOffice1::SkipPickUpIfCarrying() {
    if (!missionCreator->IsCurrent(DeliverPapers2Times)) return;
    // Paper already in hand is treated as a fresh pick-up. That sets canDeliverPaperCount, without
    // which CountTrip would refuse the coming delivery.
    if (!CurrentOffice().player->Self().Get<Player>()._paperHolder->IsEmpty()) OnPaperTaken();
}

void MissionHandlerOffice1::OnPaperTaken() {
    const Ref<Mission> view = missionCreator->GetCurrentMissionObject();
    if (!view) return;
    // The flag is set during any current mission, but the pointer moves to the desk for
    // DeliverPapers2Times alone.
    canDeliverPaperCount = true;
    if (missionCreator->IsCurrent(DeliverPapers2Times)) view->ChangePointer(*desk1Pos);
}

void MissionHandlerOffice1::OnPaperDelivered(const PlayerTransportingPaper& delivery) {
    const auto mission = missionCreator->GetCurrentMission();
    if (!mission) return;
    const MissionID id = mission->ID;
    // The takeaway desk is settled first, so paper put there never counts for the missions below.
    // Coloured paper needs a level above 0: a level 0 delivery matches no branch and is dropped.
    if (delivery.toHolder == HolderName::TakeAwayDeskOffice1) {
        if (id == DeliverPaperToCustomerDesk1 || id == DeliverPaperToCustomerDesk2) Count();
    } else if (id == DeliverPapers1 || id == DeliverPapers2 || (id == DeliverColoredPapers && delivery.PaperLvl > 0)) {
        Count();
    } else if (id == DeliverPapers5Times || id == DeliverPapers2Times) {
        CountTrip();
    }
}

void MissionHandlerOffice1::CountTrip() {
    // The flag is read and cleared in one step, so a pick-up pays for one trip. If three papers
    // arrive after it, the first counts and the other two return here.
    if (!std::exchange(canDeliverPaperCount, false)) return;
    if (missionCreator->IsCurrent(DeliverPapers2Times)) {
        missionCreator->GetCurrentMissionObject()->ChangePointer(*printer1Pos);
    }
    Count();
}

void MissionHandlerOffice1::Count() {
    missionCreator->UpdateProgressInMission(1);
    // With no current mission the check is false, so GetCurrentMission is not dereferenced while
    // null.
    if (missionCreator->IsCurrentMissionProgressDone()) EndMissionEvent::Raise(missionCreator->GetCurrentMission()->ID);
}

void MissionHandlerOffice1::Fill4TruckMission() {
    if (!missionCreator->GetCurrentMission()) return;
    if (missionCreator->IsCurrent(Fill4Truck)) return Count();
    // While another mission runs, the truck is added without touching the bar. Reaching the goal
    // raises the end early, and EndMission then marks the mission done unless it is a subtask.
    missionCreator->UpdateProgressInMissionWithoutView(Fill4Truck, 1);
    if (missionCreator->IsMissionProgressDone(Fill4Truck)) EndMissionEvent::Raise(Fill4Truck);
}

} // namespace Quillmont
