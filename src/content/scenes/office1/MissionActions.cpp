#include "content/scenes/office1/MissionActions.h"

#include "game/missions/GuideActions.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/missions/MissionMarks.h"

namespace Quillmont {
namespace {

void RevealButton(MissionModel& mission, void (*setShown)(bool)) {
    mission.actionBeforeArraiveTut.emplace_back([setShown] { setShown(false); });
    mission.actionAfterArriveTut.emplace_back([setShown] {
        setShown(true);
        GuideActions::MissionBtnState(true);
    });
}

void EndOnArrival(MissionModel& mission, const Area& area) {
    Object& object = mission.tutorialPoint->AddChild("area").Hide();
    AddTrigger(object, area.Size(2));
    object.Add<MissionArea>().ID = mission.ID;
    mission.ShowJustInThisTutorialObj.emplace_back(object);
}

} // namespace

void WireMissionActions(Office1Scene& scene, MissionHandlerOffice1& handler) {
    using enum MissionID;
    MissionCreator& missions = *handler.missionCreator;
    const auto mission = [&](MissionID id) -> MissionModel& { return *missions.GetMissionModel(id); };
    // Just-in actions run again at a restart only while their mission is current; lasting ones, at every restart.
    const auto justIn = [&](MissionID id, auto action) { mission(id).actionJustInTut.emplace_back(action); };
    const auto lasting = [&](MissionID id, auto action) { mission(id).actionAfterArriveTut.emplace_back(action); };

    justIn(UnlockDesk2, [bar = missions.missionBar] { bar->OnBoardmissionPanelState(true); });
    justIn(GetRewardAfterUnlockDesk2, [bar = missions.missionBar] { bar->OnBoardmissionPanelState(false); });
    lasting(UpgradePrinter1, GuideActions::ShowPrinterUpgradeZone);
    lasting(UpgradeDesk, GuideActions::ShowDeskUpgradeZone);
    lasting(OnBoardFillTruck, GuideActions::StartTransportStorage);
    RevealButton(mission(LeaderBoardOnBoarding), GuideActions::LeaderboardBtnState);
    mission(LeaderBoardOnBoarding).ShowAfterThisTutorial.push_back(scene.root.FindChild("leaderboard"));
    mission(LeaderBoardOnBoarding).ShowJustInThisTutorialObj.push_back(scene.root.FindChild("leaderboardOnBoard"));
    EndOnArrival(mission(UpgradeManager), scene.layout.Station("manager").Zone("window"));
}

} // namespace Quillmont
