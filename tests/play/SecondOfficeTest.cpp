// A second office built from the pieces that every office shares and nothing that is the first office's own.
#include <gtest/gtest.h>

#include "content/layout/Scenery.h"
#include "content/scenes/office/Boss.h"
#include "content/scenes/office/Hud.h"
#include "content/scenes/office/LeaderBoard.h"
#include "content/scenes/office/MissionList.h"
#include "content/scenes/office/Roster.h"
#include "content/templates/BoosterTemplates.h"
#include "content/templates/PlayerTemplate.h"
#include "content/windows/AdBreak.h"
#include "content/windows/PopupFrame.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/office/GameController.h"
#include "game/player/PlayerMovementController.h"
#include "game/quests/QuestManager.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// What an office's controller must do: register the record, let the player in, start the quests, and drive the bus.
class SmallOfficeController final : public GameControllerBase {
    // The base class goes first, as the income is set on what it has prepared. The test later
    // compares normalCurrency.Amount with EachPaperIncome to see that this step took place.
    void OnCreated() override {
        GameControllerBase::OnCreated();
        SetIncomePerToken();
    }
    // Waits for the first frame, when BuildSmallOffice() has finished and the player and the quest
    // manager exist. The spawn is only scheduled here and takes effect in a later tick.
    void OnFirstFrame() override {
        Simulation::Schedule<PlayerSpawn>();
        QuestManager::Instance()->Initialized();
    }
    // Scheduled events such as PlayerSpawn run inside Tick(). Without this call the player would
    // never be given control.
    void OnUpdate() override { Simulation::Tick(); }
};

/// On the first office's floor plan, which has a place for every shared piece.
void BuildSmallOffice(Object& root) {
    // The controller comes before the pieces, because its model is handed to nearly all of them.
    auto& controller = root.AddChild("controller").Add<SmallOfficeController>();
    // The record is Office2's although the floor plan is office1's, so the test can tell by the
    // name which office is current.
    LinkOfficeRecord(*controller.model, OfficeName::Office2);
    controller.model->revenue = controller.Self().Add<Revenue>();
    OfficeScene scene{root, OfficeLayout("office1"), *controller.model};

    MissionCreator& missions = AddMissionCreator(root);
    AddUnderlay(root);
    BuildHud(scene);
    // The rooms get a parent of their own, so that MakeStatic() covers them and leaves out the
    // player and the HUD, which have to move and change.
    Object& floors = root.AddChild("scenery");
    AddRooms(floors, scene.layout);
    MakeStatic(floors);
    AddPlayer(root, scene.layout.Point("spawn"), scene.model);
    BuildLeaderBoard(scene);
    AddAdBreak(root, scene.model);
    AddBoosters(root, scene.layout.Points("boosters"), scene.layout.Station("vip").Zone("window").center, scene.model);
    Roster(scene).Station<HRRoomUnlockZone>({"hr"});
    BuildBoss(scene);
    // The mission views come last, when the pieces above are in place.
    AddMissionViews(scene, missions);
}

TEST(SecondOffice, IsPlayedFromTheSharedPiecesAndTheFirstOfficeIsWholeAfterwards) {
    Play play{{.cash = 500}};
    Scenes::Register("SmallOffice", BuildSmallOffice);
    Scenes::Load("SmallOffice");
    play.Wait(1);
    // GameController belongs to the first office. It has to be absent here, which proves that the
    // shared pieces manage without it.
    EXPECT_FALSE(GameController::Instance());
    EXPECT_EQ(CurrentOffice().officeInitData->officeName, OfficeName::Office2);
    EXPECT_EQ(CurrentOffice().normalCurrency.Amount, CurrentOffice().gamePlayDataSO->data.EachPaperIncome);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_TRUE(play.Sees("500"));
    // The quests load only after this delay, counted from the first frame, so the second already
    // waited is a margin.
    play.Wait(QuestManager::kStartDelay);
    EXPECT_TRUE(QuestManager::Instance()->IsLoaded());

    // Kept to prove that the player really walked to the ring, and that the window was not opened
    // some other way.
    const Vec3 before = CurrentOffice().player->Self().Position();
    play.StandIn("leaderboard/ring");
    EXPECT_GT(glm::distance(CurrentOffice().player->Self().Position(), before), 1.0f);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::LeaderBoardPopup));
    play.Back();
    play.Wait(1);
    EXPECT_TRUE(play.Find("zones/hr/offer/zone").IsActive());

    // Back to the first office in the same run, to show that the second left nothing behind that
    // upsets it.
    Scenes::Load("Office1");
    play.Wait(1);
    ASSERT_TRUE(GameController::Instance());
    EXPECT_EQ(CurrentOffice().officeInitData->officeName, OfficeName::Office1);
    play.StandIn("zones/printer_100");
    // The printer's zone takes 100 of the 500 he started with, so buying works again in the first
    // office.
    EXPECT_EQ(play.Cash(), 400);
}

TEST(SecondOffice, KeepsAdvertsOffForAPlayerWhoBoughtThatAndOnForOthers) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought);
        Play play{{.owned = bought ? std::vector<std::string>{"noads"} : std::vector<std::string>{}}};
        play.Wait(0.5);
        EXPECT_EQ(AdsController::IsAdsRemoved(), bought);
        // Sets the flag to the wrong answer on purpose. For a player who owns "noads" it now says
        // that adverts are on, so the check after the load passes only if loading an office looks
        // again at what he owns.
        AdsController::RemoveAds(!bought);
        Scenes::Register("SmallOffice", BuildSmallOffice);
        Scenes::Load("SmallOffice");
        play.Wait(1);
        EXPECT_EQ(AdsController::IsAdsRemoved(), bought);
    }
}

} // namespace
} // namespace Quillmont
