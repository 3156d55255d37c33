/*
 * Gives the first office its mission handler and mission list, hangs callbacks on the entries by
 * mission id, and can write saved progress up to a chosen mission. The handler is made early and
 * filled in as the office grows. The list comes last, because wiring looks its entries up by id
 * and finds the objects they reveal by name. Storing progress is separate and needs no scene: it
 * reads the mission lists and writes to the player's store.
 */
#include "content/scenes/office1/MissionActions.h"

#include "content/scenes/office/MissionList.h"
#include "content/scenes/office1/Office1Scene.h"
#include "content/templates/Guides.h"
#include "engine/ui/Button.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterZone.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/missions/GuideActions.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/missions/MissionMarks.h"
#include "game/offers/OfferPopupSo.h"
#include "game/tutorial/TutorialActions.h"
#include "game/upgrades/HelperUpgradePopup.h"
#include "game/wheel/SpinWheelController.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

constexpr std::string_view kOffice1Missions = "Office1";

// Two callbacks share the work: one hides the button before arrival, the other shows it afterwards
// and switches the mission button on. `setShown` is a plain function pointer, so the copies in the
// callbacks depend on no object's lifetime.
void RevealButton(MissionModel& mission, void (*setShown)(bool)) {
    mission.actionBeforeArraiveTut.emplace_back([setShown] { setShown(false); });
    mission.actionAfterArriveTut.emplace_back([setShown] {
        setShown(true);
        GuideActions::MissionBtnState(true);
    });
}

void HoldBackButton(MissionModel& mission, Ref<Button> button) {
    mission.actionBeforeArraiveTut.emplace_back([button] { button->interactable = false; });
    mission.actionAfterArriveTut.emplace_back([button] { button->interactable = true; });
}

/// A tutorial of one unseen step, which lets desk items break once the player owns that item.
void StartBreakageWith(Object& root, std::string_view itemId) {
    auto& tutorial = root.Add<TutorialCreator>();
    for (Ref<Tutorial>& view : tutorial.tutList) {
        view = root.AddChild("view").Hide().Add<Tutorial>();
        AddPointer(*view);
    }
    root.Add<TutorialController>().tutorialCreator = tutorial;
    auto& action = root.Add<UnlockMagazinePrinterTutorial>();
    action.itemToUnlock = action.itemToRemoveUnlockZone = Configuration::Load().GetPlayerInventoryItem(itemId);
    // The assignment runs from right to left: the new model gets its id first and the action then
    // takes the same string, so the two ids match.
    action.tutorialID = tutorial.tutorialModels.emplace_back(std::make_shared<TutorialModel>())->Id = "breakage";
}

} // namespace

// The callbacks outlive `scene`, which exists only while the office is being built, so they
// capture handles to objects and not `scene` itself. Children are looked up here, during wiring,
// and not when a mission starts. A child renamed in its builder must be renamed here too.
void WireMissionActions(Office1Scene& scene, MissionHandlerOffice1& handler) {
    using enum MissionID;
    MissionCreator& missions = *handler.missionCreator;
    const MissionWiring on(missions);
    on.JustIn(ChooseOfficeName, [handler = Ref<MissionHandlerOffice1>(handler)] { handler->ProfileTutorial(); });
    HoldBackButton(on.Mission(GetStartReward), scene.model.mainPanel->settingBtn->Get<Button>());
    on.JustIn(GetStartReward, GuideActions::GetStartedReward);
    on.JustIn(GetRewardAfterUnlockHr, GuideActions::GetRewardAfterUnlockHr);
    on.JustIn(GetRewardAfterUnlockDesk2, GuideActions::GetRewardAfterUnlockDesk2);
    on.JustIn(ComeBossJoyroom, GuideActions::ComeBossForJoyroom);
    on.JustIn(GetJoyroomReward, GuideActions::GiveJoyRoomRewardTut);
    on.JustIn(ComeBossBookzone, GuideActions::ComeBossForBookZone);
    on.JustIn(FreeSkate, GuideActions::ShowSkateBooster);
    on.Lasting(FreeSkate, GuideActions::ShowBoosetr);
    on.JustIn(FreeFeverMode, GuideActions::ShowFeverBooster);
    PointAtOffer(on.Mission(FreeSkate), scene.model.boosterController->scooterZone->Self());
    PointAtOffer(on.Mission(FreeFeverMode), scene.model.boosterController->feverModeZone->Self());
    on.JustIn(UnlockDesk2, [bar = missions.missionBar] { bar->OnBoardmissionPanelState(true); });
    on.JustIn(GetRewardAfterUnlockDesk2, [bar = missions.missionBar] { bar->OnBoardmissionPanelState(false); });
    on.Lasting(UpgradePrinter1, GuideActions::ShowPrinterUpgradeZone);
    on.Lasting(UpgradeDesk, GuideActions::ShowDeskUpgradeZone);
    on.Lasting(OnBoardFillTruck, MissionHandlerOffice1::StartTransportStorage);
    on.Lasting(FirstChanceWheel, [ring = scene.root.FindChild("prizeWheel/ring")] {
        ring->Show();
        WheelPrize::EndIfSpun(FirstChanceWheel);
    });
    // The ring opens the wheel once per visit, which the first spin has used.
    on.JustIn(SecendChanceWheel, [] {
        // A true result means that the spin is already used and the wheel stays closed; only on
        // false is it opened.
        if (!WheelPrize::EndIfSpun(SecendChanceWheel)) OfferManager::ShowChanceWheel();
    });
    RevealButton(on.Mission(ShopBtnShowing), GuideActions::ShopBtnState);
    on.JustIn(ShopBtnShowing, [handler = Ref<MissionHandlerOffice1>(handler)] { handler->ShopBtnTut(); });
    RevealButton(on.Mission(GetEnvironment), GuideActions::CustomBtnState);
    on.JustIn(GetEnvironment, [handler = Ref<MissionHandlerOffice1>(handler)] { handler->EnvironmentTut(); });
    on.Lasting(GetEnvironment, [zone = scene.root.FindChild("decorZone")] { zone->Show(); });
    on.Lasting(UnlockOffice2, [zone = scene.root.FindChild("nextOffice")] { zone->Show(); });
    // Swaps the two doors that `AddLockerRoom` puts in the same doorway: the solid one goes, the
    // swinging one appears, and the zone that opens the window comes with it.
    on.Lasting(GetSkin, [room = scene.root.FindChild("lockerRoom")] {
        room->FindChild("shut")->Hide();
        room->FindChild("swing_door")->Show();
        room->FindChild("zone")->Show();
    });
    RevealButton(on.Mission(LeaderBoardOnBoarding), GuideActions::LeaderboardBtnState);
    on.Mission(LeaderBoardOnBoarding).ShowAfterThisTutorial.push_back(scene.root.FindChild("leaderboard"));
    on.Mission(LeaderBoardOnBoarding).ShowJustInThisTutorialObj.push_back(scene.root.FindChild("leaderboardOnBoard"));
    RevealButton(on.Mission(OnBoardMap), GuideActions::MapBtnState);
    on.JustIn(OnBoardMap, [handler = Ref<MissionHandlerOffice1>(handler)] { handler->MapBtnTut(); });
    on.JustIn(OnBoardMood, [panel = scene.model.mainPanel] {
        // `moodStatus` is read when the mission comes, not while wiring, and a panel without one
        // skips the popup.
        if (panel->moodStatus) panel->moodStatus->ShowBossOnBoardPop();
    });
    RevealButton(on.Mission(OnBoardToDo), GuideActions::InitBtnState);
    on.JustIn(OnBoardToDo, [handler = Ref<MissionHandlerOffice1>(handler)] { handler->ToDoBtnTut(); });
    // The manager's ring from `AddDialogRing` lies in this same area, so the mission ends where
    // the upgrade window opens.
    EndOnArrival(on.Mission(UpgradeManager), scene.layout.Station("manager").Zone("window"));
    StartBreakageWith(scene.root.AddChild("breakageTutorial"), "desk3");
}

MissionHandlerOffice1& AddMissionHandler(Object& root) {
    auto& handler = AddOfficeMissionHandler<MissionHandlerOffice1>(root);
    Configuration& items = Configuration::Load();
    handler.printerInventoryItem = items.GetPlayerInventoryItem("printer_100");
    handler.deskInventoryItem = items.GetPlayerInventoryItem("desk1");
    handler.deskInventoryItem2 = items.GetPlayerInventoryItem("desk2");
    return handler;
}

void BuildOffice1Missions(Office1Scene& scene, MissionHandlerOffice1& handler) {
    MissionCreator& missions = *handler.missionCreator;
    Object& points = AddMissionViews(scene, missions);
    handler.printer1Pos = points.AddChild("tripStart", scene.layout.Station("printer1").Zone("send").center);
    handler.desk1Pos = points.AddChild("tripEnd", scene.layout.Station("desk1").Zone("receive").center);
    AddMissions(scene, missions, points, kOffice1Missions);
    WireMissionActions(scene, handler);
}

namespace {

// Stops short of `id` itself: for entries A, B, C and End, an `id` of C stores A and B. If the
// list lacks `id`, `last` is its end and the whole list is stored. Booster first uses and free
// spins are skipped along with the done flags, so that they agree with the missions counted as
// played.
void StoreEntriesBefore(const std::vector<Data>& entries, MissionID id) {
    const auto last = std::ranges::find(entries, id, IdOf);
    for (auto entry = entries.begin(); entry != last; ++entry) {
        PlayerprefManager::SetMissionIsDone(1, StoredNameOf(*entry));
        BoosterController::SkipFirstUse(IdOf(*entry));
        WheelPrize::SkipFreeSpin(IdOf(*entry));
    }
}

} // namespace

// For a mission of Office2 this stores all of Office1, then Office2 up to that mission, and leaves
// Office3 alone. Done flags are set to 1 and not cleared, so later missions already marked as done
// stay so.
void StoreMissionsBefore(MissionID id) {
    // Every list closes with End, and a mission of a later office comes after the whole of the offices before it.
    const std::vector<Data> offices[] = {MissionEntries(kOffice1Missions), MissionEntries("Office2"),
                                         MissionEntries("Office3")};
    const auto holds = [id](const std::vector<Data>& list) { return std::ranges::find(list, id, IdOf) != list.end(); };
    const auto home = std::ranges::find_if(offices, holds);
    // Has to come before the first write: with `home` at the end of the array, each list would
    // count as an earlier office and be stored whole.
    if (home == std::end(offices)) Raise("no office has a mission {}", NameOf(id));
    for (const auto* list = std::begin(offices); list != std::end(offices); ++list) {
        // For End, `home` is the first office, since its list already holds that entry. Without
        // the second condition the other two offices would be left out.
        if (list < home || id == MissionID::End)
            StoreEntriesBefore(*list, MissionID::End);
        else if (list == home)
            StoreEntriesBefore(*list, id);
    }
    // The helpers' window ends these two only at the matching step of its tutorial.
    const int step = PlayerprefManager::GetMissionIsDone(NameOf(MissionID::HireHelper)) +
                     PlayerprefManager::GetMissionIsDone(NameOf(MissionID::FirstUpgradeHelper));
    // The flags are read after the loop and so include those just written: the step is 0 with
    // neither mission done, 1 with one of them and 2 with both.
    PlayerprefManager::SetCommandIndex(HelperUpgradePopup::kTutorialKey, step);
}

} // namespace Quillmont
