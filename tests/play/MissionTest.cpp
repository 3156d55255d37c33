/*
 * Plays the chain of missions in the first office, from the greeting to the last one, together
 * with the boss who hands out rewards and fetches the player. Most tests start at a named mission,
 * wait until it is current, perform or simulate the deed that ends it, and then wait for the next.
 * Where the player should go is read from the pointer of the current mission, so the helpers
 * follow it instead of repeating positions. Deeds are either really played or sent as messages to
 * the simulation, and these need a few frames to take effect. Restarts and kills check that
 * progress, purchases and rewards survive exactly once.
 */
#include "content/scenes/office1/MissionActions.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/hud/IntertialRewardPopup.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Rewards.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/GuideLineController.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/TokenHolder.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

using enum MissionID;

// Looked up anew on each call, so a test can go on using it after a restart.
MissionCreator& Missions() {
    return *MissionCreator::Instance();
}

bool Reaches(Play& play, MissionID id, double seconds = 8) {
    return play.RunUntil([id] { return Missions().IsCurrent(id); }, seconds);
}

Vec3 Pointer() {
    // Needs a current mission that has a point; neither step is checked, so wait with Reaches
    // before calling this.
    return Missions().GetCurrentMissionObject()->_point->GetPoint().Position();
}

bool IsShown(Play& play, std::string_view path) {
    return play.Find(path).IsActiveInHierarchy();
}

bool HasControl() {
    return CurrentOffice().player->canControllByUser;
}

void FollowPointer(Play& play, double seconds = 2) {
    // Walks to where the pointer is at this moment. If the mission then moves it on, another call
    // is needed, which is why callers loop.
    play.WalkTo(Pointer());
    play.Wait(seconds);
}

/// Waits for the window to settle first.
void TapWhenSettled(Play& play, std::string_view path) {
    play.Wait(1);
    play.Tap(path);
}

void Earn(Play& play, int amount) {
    // Schedule returns the queued message, which is filled in here before the frames below let it
    // be handled.
    Simulation::Schedule<TokenGetEvent>().currency =
        Economy::CreateCurrencyInstance(Balance::GetCurrencyDefinition(RevenueType::moneycurrency), amount);
    play.Frames(2);
}

void MeetTheBossAndNameTheCompany(Play& play) {
    // A failed assertion leaves only this helper, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(play.RunUntil([&] { return IsShown(play, "profileWalkthrough"); }, 15));
    TapWhenSettled(play, "invitation/profile");
    play.Wait(1);
    play.Back();
    play.Tap("music/toggle");
    EXPECT_TRUE(IsShown(play, "profile/edit")) << "only the control that is pointed at may answer";
    TapWhenSettled(play, "profile/edit");
    TapWhenSettled(play, "editor/field");
    play.Type("Inkwell");
    TapWhenSettled(play, "logo3");
    TapWhenSettled(play, "editor/save");
    EXPECT_EQ(PlayerprefManager::GetCompanyName(), "Inkwell");
    EXPECT_EQ(PlayerprefManager::GetCompanyIcon(), 3);
}

TEST(LongMissions, LeadANewcomerFromTheGreetingToHisFirstHelper) {
    Play play{{.mission = ""}};
    ASSERT_NO_FATAL_FAILURE(MeetTheBossAndNameTheCompany(play));
    ASSERT_TRUE(Reaches(play, GetStartReward));
    TapWhenSettled(play, "claim");

    for (const MissionID id : {UnlockPrinter1, UnlockDesk1, DeliverPapers2Times, CollectMoney}) {
        ASSERT_TRUE(Reaches(play, id)) << NameOf(id);
        // A mission may take several stops, as its pointer moves on. Six legs are the limit, so a
        // mission that gets stuck fails at the next Reaches instead of looping forever.
        for (int leg = 0; leg < 6 && Missions().IsCurrent(id); ++leg) FollowPointer(play, 3);
    }
    ASSERT_TRUE(Reaches(play, DeliverPapers1));
    for (int trip = 0; trip < 6 && Missions().IsCurrent(DeliverPapers1); ++trip) {
        // Each trip needs papers in hand, so the player stands at the source before following the
        // pointer to the goal.
        play.StandIn("points/tripStart", 5);
        FollowPointer(play, 3);
    }
    ASSERT_TRUE(Reaches(play, HireHelper));
    FollowPointer(play, 3);
    // The first stop only moves the pointer on to a second one, and the window for hiring opens
    // there.
    EXPECT_LT(Distance(Pointer(), play.Find("points/HireHelper2").Position()), 0.1f) << "on to the room's ring";
    FollowPointer(play);
    TapWhenSettled(play, "hire/actions/cash");
    ASSERT_TRUE(Reaches(play, GetRewardAfterUnlockHr));
    TapWhenSettled(play, "claim");
    ASSERT_TRUE(Reaches(play, UnlockDesk2));
    play.Wait(1);
    EXPECT_FALSE(WindowController::IsDialogShowing());
    play.StandIn("points/CollectMoney");
}

TEST(Missions, RevealTheirZonesInTurnAndKeepThemShown) {
    Play play{{.mission = "UnlockDesk1"}};
    ASSERT_TRUE(Reaches(play, UnlockDesk1));
    EXPECT_TRUE(play.Sees("Unlock the first desk"));
    std::vector<std::string> shown;
    for (const Object* zone : play.Find("zones").Children()) {
        if (zone->IsActive()) shown.push_back(zone->name);
    }
    // Only the zone of the mission before and that of the current one are shown; later zones stay
    // hidden until their turn.
    EXPECT_EQ(shown, (std::vector<std::string>{"printer_100", "desk1"}));
    EXPECT_LT(Distance(Flat(CurrentOffice().guideLine->Path->points.back()), play.Find("zones/desk1").Position()),
              0.5f);

    // Writes the missions before the last as done, and the restart then builds the scene from that
    // record.
    StoreMissionsBefore(End);
    play.Restart();
    ASSERT_TRUE(Reaches(play, End));
    EXPECT_FALSE(IsShown(play, "missionBar"));
    for (const Object* zone : play.Find("zones").Children()) {
        // The elevator offers its way only once the next office has opened, and the joy room offers its packs one
        // at a time, as its own tests check.
        const bool joyPack = zone->name == "bar" || zone->name.starts_with("joypack");
        if (zone->name != "elevator" && !joyPack) EXPECT_TRUE(zone->IsActive()) << zone->name;
    }

    // With the last mission stored too, nothing is left to start and there is no current mission.
    PlayerprefManager::SetMissionIsDone(1, "End");
    play.Restart();
    play.Wait(2);
    EXPECT_FALSE(Missions().GetCurrentMission());
}

TEST(Missions, EveryTextFitsTheBarInBothLanguages) {
    for (const char* language : {"English", "Persian"}) {
        Play play{{.mission = "DeliverPapers1", .settings = {{"language", language}}}};
        ASSERT_TRUE(Reaches(play, DeliverPapers1));
        play.Frames(2);
        LocalizationTextMeshProComponent& description = *Missions().missionBar->description;
        for (const auto& mission : Missions().missionModel) {
            // Puts the text of each mission into the one label of the bar, so all of them are
            // measured without playing the chain.
            description.ChangeID(NameOf(mission->ID));
            const Text& text = description.Self().Get<Text>();
            EXPECT_TRUE(!text.GetText().empty() && !text.Clipped()) << language << " " << NameOf(mission->ID);
        }
    }
}

TEST(Missions, APurchaseCutShortByAKillStillEndsItsMission) {
    Play play{{.cash = 100, .mission = "UnlockPrinter1"}};
    ASSERT_TRUE(Reaches(play, UnlockPrinter1));
    play.WalkTo(Pointer());
    ASSERT_TRUE(play.RunUntil([] { return Economy::HasItemInInventory("printer_100"); }));
    // The gap under test: the item is already in the inventory, but the mission has not ended. A
    // kill here loses the end, and the next start has to conclude it from the owned item.
    ASSERT_TRUE(Missions().IsCurrent(UnlockPrinter1));
    play.KillAndRestart();
    EXPECT_TRUE(Reaches(play, UnlockDesk1));
}

TEST(Missions, ThePointersArrowGivesWayToThePlayerAtItsMark) {
    Play play{{.mission = "UnlockDesk1"}};
    ASSERT_TRUE(Reaches(play, UnlockDesk1));
    // The reference belongs to the current mission's point, so this test must not let the mission
    // change.
    const Object& arrow = *Missions().GetCurrentMissionObject()->_point->Self().FindChild("arrow");
    play.Wait(0.5);
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));
    EXPECT_TRUE(arrow.IsActiveInHierarchy());

    // The arrow shrinks with the distance: full size 8 units away, partly shrunk at 3.5, gone at
    // 1. Walking out again checks that it comes back.
    play.WalkTo(Pointer() + Vec3(3.5f, 0, 0));
    EXPECT_GT(arrow.LocalScale().x, 0);
    EXPECT_LT(arrow.LocalScale().x, 1);
    play.WalkTo(Pointer() + Vec3(1, 0, 0));
    EXPECT_EQ(arrow.LocalScale(), Vec3(0));
    play.WalkTo(Pointer() + Vec3(8, 0, 0));
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));
}

TEST(Missions, OneEndedEarlyIsPassedAndACountedOneBelowItsGoalIsNotStored) {
    Play play{{.mission = "DeliverPapers1"}};
    ASSERT_TRUE(Reaches(play, DeliverPapers1));
    const Reports reports;
    // The first three are not current when they are ended; the last one is, and its end sets the
    // chain moving. HireHelper and its reward then count as passed, so UnlockDesk2 follows
    // directly.
    for (const MissionID id : {HireHelper, GetRewardAfterUnlockHr, UnlockCashierOff2, DeliverPapers1}) {
        EndMissionEvent::Raise(id);
        play.Frames();
    }
    ASSERT_TRUE(Reaches(play, UnlockDesk2));
    EXPECT_TRUE(IsShown(play, "zones/hr"));
    EXPECT_FALSE(WindowController::IsDialogShowing()) << "a passed mission runs no just-in action";
    EXPECT_EQ(std::ranges::count(reports.events, "Mission:HireHelper"), 1);
    EXPECT_EQ(std::ranges::count(reports.events, "Mission:UnlockCashierOff2"), 0);
    // It was ended by message without its trips, so the chain moves on but the store does not
    // record it as done.
    EXPECT_EQ(PlayerprefManager::GetMissionIsDone("DeliverPapers1"), 0);
}

TEST(Missions, ACashTargetCountsOnlyWhileItIsCurrentAndOverARestart) {
    Play play{{.mission = "UnlockManager"}};
    ASSERT_TRUE(Reaches(play, UnlockManager));
    const int goal = Missions().GetMissionModel(EarnCashForUnlockDesk2)->missionSo->requiredAmount;
    // Neither earning the whole goal nor sending the end message may count while another mission
    // is current; the target has to begin at zero when its turn comes.
    Earn(play, goal);
    EndMissionEvent::Raise(EarnCashForUnlockDesk2);
    play.Wait(0.5);
    Missions().EndUnlockManagerMission();
    ASSERT_TRUE(Reaches(play, EarnCashForUnlockDesk2));
    Earn(play, 30);
    // The 30 must survive the restart. Earning the full goal on top would make goal plus 30, but
    // the bar stops at the goal.
    play.Restart();
    ASSERT_TRUE(Reaches(play, EarnCashForUnlockDesk2));
    EXPECT_EQ(play.TextOf("missionBar/progress"), fmt::format("30 /{}", goal));
    Earn(play, goal);
    EXPECT_EQ(play.TextOf("missionBar/progress"), fmt::format("{0} /{0}", goal));
    play.Wait(0.6);
    EXPECT_TRUE(play.Sees("Mission complete!"));
}

TEST(Missions, ACashTargetIsNeverBelowThePriceThatItSavesFor) {
    // Pairs each saving mission with the item it saves for. A target below the price would end the
    // mission while the player still could not pay.
    const std::pair<MissionID, const char*> cases[] = {{EarnCashForSkin, "desk3"},
                                                       {EarnCashForUnlockDesk2, "bookPart"},
                                                       {EarnCashForUnlockMegaDesk, "papertomoney4worker_2500"}};
    Play play;
    for (const auto& [id, item] : cases) {
        EXPECT_GE(Missions().GetMissionModel(id)->missionSo->requiredAmount,
                  Configuration::Load().GetPlayerInventoryItem(item)->Price->Amount)
            << NameOf(id);
    }
}

TEST(Missions, AGatedMissionWaitsForRevenueAndStartsOnlyOnce) {
    Play play{{.mission = "UnlockDesk2"}};
    ASSERT_TRUE(Reaches(play, UnlockDesk2));
    MissionModel& reward = *Missions().GetMissionModel(GetRewardAfterUnlockDesk2);
    // Sets the gate on the live model before the mission ahead of it ends: 50 of revenue, then one
    // second of waiting.
    reward.totalRevenue = 50;
    reward.befourTutWaitTime = 1;
    EndMissionEvent::Raise(UnlockDesk2);
    play.Wait(4);
    EXPECT_FALSE(Missions().GetCurrentMission());
    // The second earning arrives while that second is still running and the gate is already open.
    // If each earning started the mission, two windows would be open.
    Earn(play, 50);
    Earn(play, 1);
    play.Wait(2);
    EXPECT_EQ(WindowController::Dialogs().size(), 1u);
}

template <class T>
void Send() {
    Simulation::Schedule<T>();
}

template <HolderName holder>
void Deliver() {
    Simulation::Schedule<PlayerTransportingPaper>().toHolder = holder;
}

TEST(Missions, EndOnTheirOwnDeedAndNoOther) {
    // Differ only in the receiving holder: the customers' desk, or the zero value of the
    // enumeration for a delivery elsewhere.
    constexpr auto toCustomers = Deliver<HolderName::TakeAwayDeskOffice1>, toDesk = Deliver<HolderName{}>;
    const struct {
        MissionID id;
        void (*deed)();
        void (*other)();
    } cases[] = {
        {DeliverPaperToCustomerDesk1, toCustomers, toDesk},
        {DropPaperToBindingMachine, Send<PutPaperOnPapertToBox>, Send<PaperToBoxInteraction>},
        {CollectRawBook, Send<PaperToBoxInteraction>, Send<PlayerTransportingRawBook>},
        {DropRawBook, Send<PlayerTransportingRawBook>, Send<PlayerTransportingBox>},
        {CollectBook, Send<RawBookToCharBookInteraction>, Send<PlayerTransportingBox>},
        {DropBook, Send<PlayerTransportingBox>, toDesk},
        {DeliverBooksToStorage, Send<PlayerTransportingBox>, Send<PlayerTransportingRawBook>},
        {DeliverPapers2, toDesk, toCustomers},
        {CollectGem, Send<CollectGemEvent>, Send<CollectMoneyEvent>},
    };
    Play play{{.mission = "UnlockCustomerDesk"}};
    for (const auto& [id, deed, other] : cases) {
        SCOPED_TRACE(NameOf(id));
        StoreMissionsBefore(id);
        play.Restart();
        ASSERT_TRUE(Reaches(play, id));
        // A mission without a count still takes one deed. With a goal of 3, two deeds and the
        // foreign one must leave it open, and the third deed must close it.
        const int times = std::max(Missions().GetCurrentMission()->missionSo->requiredAmount, 1);
        for (int i = 1; i < times; ++i) deed();
        other();
        play.Wait(0.3);
        EXPECT_FALSE(Missions().IsDone(id));
        deed();
        play.Wait(0.3);
        EXPECT_TRUE(Missions().IsDone(id));
    }
}

TEST(Missions, TripsCountOncePerPickUpAndAFullHandedPlayerIsSentToTheDesk) {
    Play play{{.owned = {"printer_100", "desk1"}, .mission = "UnlockDesk1"}};
    // Picks up papers before the mission exists, so it begins with full hands and its pointer has
    // to start at the desk.
    play.StandIn("points/tripStart", 8);
    play.WalkTo(kZero);
    EndMissionEvent::Raise(UnlockDesk1);
    ASSERT_TRUE(Reaches(play, DeliverPapers2Times));
    play.Frames(2);
    EXPECT_EQ(Pointer(), play.Find("points/tripEnd").Position());
    FollowPointer(play);
    // The pick-up made before the mission still counts as one trip of two, and with empty hands
    // the pointer returns to the source.
    EXPECT_EQ(play.TextOf("missionBar/progress"), "1 /2");
    EXPECT_EQ(Pointer(), play.Find("points/tripStart").Position());
}

TEST(Missions, ATripsPointerSendsAnEmptyHandedPlayerToFetchTheGoods) {
    for (const char* mission : {"DeliverPapers1", "DeliverPapers2", "OnBoardFillTruck"}) {
        SCOPED_TRACE(mission);
        Play play{{.mission = mission}};
        ASSERT_TRUE(Reaches(play, EnumNamed<MissionID>(mission)));
        play.Frames(2);
        // The place to fetch from is named after the mission with Fetch added, so a new trip
        // mission needs a point of that name to join this list.
        EXPECT_EQ(Pointer(), play.Find(fmt::format("points/{}Fetch", mission)).Position());
    }

    Play play{{.owned = {"printer_100", "desk1"}, .mission = "DeliverPapers1"}};
    ASSERT_TRUE(Reaches(play, DeliverPapers1));
    // Picking up the papers turns the pointer to the desk, and handing them over turns it back.
    play.StandIn("points/DeliverPapers1Fetch", 8);
    EXPECT_EQ(Pointer(), play.Find("points/DeliverPapers1").Position());
    play.Wait(1.5);
    EXPECT_FALSE(IsShown(play, "guideLine")) << "a mission without a line gets none when its pointer moves";
    FollowPointer(play);
    EXPECT_EQ(Pointer(), play.Find("points/DeliverPapers1Fetch").Position());
}

void Fund(Play& play, int64_t amount) {
    // Changes the balance itself, whereas Earn sends the message about collected money.
    Balance::IncreamentCash(int(amount), "test");
    play.Frames(2);
}

bool PointsAt(Play& play, std::string_view point) {
    return Distance(Flat(Pointer()), Flat(play.Find(point).Position())) < 0.1f;
}

TEST(Missions, ASaveUpLeadsAlongThePaperRoundUntilTheCashCoversWhatIsStillOwed) {
    Play play{{.cash = 0, .owned = {"printer_100", "desk1", "hr"}, .mission = "UnlockDesk2"}};
    ASSERT_TRUE(Reaches(play, UnlockDesk2));
    play.Wait(2);
    EXPECT_TRUE(PointsAt(play, "points/DeliverPapers1Fetch")) << "empty-handed, to the printer";
    play.StandIn("points/DeliverPapers1Fetch", 5);
    EXPECT_TRUE(PointsAt(play, "points/DeliverPapers1")) << "carrying, to the desk";
    play.StandIn("points/DeliverPapers1", 3);
    play.WalkTo(kZero);
    EXPECT_TRUE(play.RunUntil([&] { return PointsAt(play, "points/CollectMoney"); }, 20)) << "to the cash";

    const int price = Configuration::Load().GetPlayerInventoryItem("desk2")->Price->Amount;
    // Tops the cash up to exactly half the price, whatever the paper round has earned by now;
    // standing in the zone then pays all of it.
    Fund(play, price / 2 - play.Cash());
    play.StandIn("points/UnlockDesk2", 3);
    ASSERT_EQ(play.Cash(), 0) << "half paid";
    EXPECT_FALSE(PointsAt(play, "points/UnlockDesk2"));
    // One short of what is owed. With a price of 101, 50 are paid and 51 remain: these 50 must not
    // move the pointer, and the 1 added next must.
    Fund(play, price - price / 2 - 1);
    EXPECT_FALSE(PointsAt(play, "points/UnlockDesk2"));
    Fund(play, 1);
    EXPECT_TRUE(PointsAt(play, "points/UnlockDesk2")) << "once the cash covers what is still owed";
}

TEST(Missions, ASaveUpsPointerStaysPutWhileTheCashWavesAroundThePrice) {
    Play play{{.cash = 0, .owned = {"printer_100", "desk1", "hr"}, .mission = "UnlockDesk2"}};
    ASSERT_TRUE(Reaches(play, UnlockDesk2));
    play.StandIn("points/DeliverPapers1Fetch", 5);
    const int price = Configuration::Load().GetPlayerInventoryItem("desk2")->Price->Amount;
    Fund(play, price);
    int moves = 0;
    for (int frame = 0; frame < 6 * Driver::kFramesPerSecond; ++frame) {
        // Every 30 frames the cash crosses the price, 2 down and then 2 up, as spending and
        // earning would make it do.
        if (frame % 30 == 0) {
            if (play.Cash() >= price) {
                Balance::DecreamentCash(2, "test");
            } else {
                Fund(play, 2);
            }
        }
        const Vec3 before = Pointer();
        play.Frames();
        // Adds 1 for each frame in which the pointer changed place, so even a brief jump and
        // return is caught.
        moves += Pointer() != before;
    }
    EXPECT_EQ(moves, 0) << "the pointer stays on the price";
    Balance::DecreamentCash(2, "test");
    // The pointer is allowed to leave the price only after the cash has stayed short for a while.
    play.Wait(2);
    EXPECT_TRUE(PointsAt(play, "points/DeliverPapers1")) << "back to the round once the cash stays short";
}

TEST(Missions, EverySaveUpAndCashTargetLeadsToThePrinterWithEmptyHands) {
    const std::pair<const char*, const char*> cases[] = {
        {"UnlockPrinter2", "points/UnlockPrinter2"}, {"HireHelper2", "points/HireHelper2"}, {"EarnCashForSkin", ""}};
    for (const auto& [mission, goal] : cases) {
        SCOPED_TRACE(mission);
        Play play{{.cash = 0, .owned = {"printer_100", "desk1", "hr"}, .mission = mission}};
        ASSERT_TRUE(Reaches(play, EnumNamed<MissionID>(mission)));
        play.Wait(2);
        EXPECT_TRUE(PointsAt(play, "points/DeliverPapers1Fetch"));
        Fund(play, 100'000);
        if (*goal) EXPECT_TRUE(PointsAt(play, goal));
    }
}

TEST(Missions, TrucksFilledBeforeTheirMissionCount) {
    Play play{{.mission = "HireHelper3"}};
    ASSERT_TRUE(Reaches(play, HireHelper3));
    // Three trucks are filled while another mission is current. They are remembered, so the
    // mission opens at 3 of 4 and a single truck ends it.
    for (int truck = 0; truck < 3; ++truck) MissionHandlerOffice1::Instance()->Fill4TruckMission();
    EndMissionEvent::Raise(HireHelper3);
    ASSERT_TRUE(Reaches(play, Fill4Truck));
    EXPECT_EQ(play.TextOf("missionBar/progress"), "3 /4");
    MissionHandlerOffice1::Instance()->Fill4TruckMission();
    EXPECT_TRUE(Reaches(play, UnlockOffice2));
}

TEST(Missions, WalkingToTheManagersDeskEndsTheVisit) {
    Play play{{.owned = {"hr", "manager"}, .mission = "UpgradeManager"}};
    ASSERT_TRUE(Reaches(play, UpgradeManager));
    // Stops a step short of the mark, so coming near has to be enough.
    play.WalkTo(Pointer() - kForward);
    EXPECT_TRUE(Reaches(play, UnlockHackerDesk));
}

TEST(Missions, WaitingAtTheEmptyGemPileCollectsTheFirstGems) {
    Play play{{.cash = 100000, .mission = "UnlockHackerDesk"}};
    ASSERT_TRUE(Reaches(play, UnlockHackerDesk));
    // The player does not move again after this: the cash buys the desk, the first gems drop, and
    // where he stands he has to collect them.
    play.WalkTo(Pointer() + kForward);
    EXPECT_TRUE(Reaches(play, EarnCashForUnlockMegaDesk, 20));
}

TEST(Missions, ATapOnTheBarGlancesAtTheGoalAndShowsTheWay) {
    Play play{{.mission = "DeliverPapers1"}};
    ASSERT_TRUE(Reaches(play, DeliverPapers1));
    // This mission draws no line of its own, so the one seen after the tap comes from the tap.
    EXPECT_FALSE(IsShown(play, "guideLine"));
    play.Tap("missionBar");
    EXPECT_TRUE(IsShown(play, "tappedView/glance"));
    play.Wait(2.1);
    EXPECT_FALSE(IsShown(play, "tappedView/glance"));
    ASSERT_TRUE(IsShown(play, "guideLine"));
    EXPECT_LT(Distance(Flat(CurrentOffice().guideLine->Path->points.back()), Pointer()), 0.5f);
}

int CashOfSecondDesksReward() {
    return CurrentOffice().bossRewardSo->GetData(BossRewardType::AfterDesk2Reward)->rewardData[0].reward.Amount;
}

TEST(BossReward, PaysOnceHoweverOftenItIsTappedAndCannotBeDismissed) {
    Play play{{.mission = "GetRewardAfterUnlockDesk2"}};
    play.Wait(1.5);
    // Neither the back button nor a tap low on the screen may close the window, or the reward
    // would be lost.
    play.Back();
    play.Tap(Vec2{270, 880});
    play.Wait(1);
    // The cash and the 3 tickets checked below must be paid once for the three taps.
    for (int tap = 0; tap < 3; ++tap) play.Tap("claim");
    ASSERT_TRUE(Reaches(play, UpgradePrinter1));
    play.Wait(1);
    EXPECT_EQ(play.Cash(), CashOfSecondDesksReward());
    EXPECT_EQ(play.Tickets(), 3);
    EXPECT_FALSE(WindowController::IsDialogShowing());
}

TEST(BossReward, AKillWhileItIsPaidNeitherLosesNorRepeatsIt) {
    // Two moments of the payment, just after the tap and well into it. Whatever had been paid by
    // then, the balance after the restart must be exactly one reward.
    for (const double seconds : {0.1, 1.3}) {
        Play play{{.mission = "GetRewardAfterUnlockDesk2"}};
        play.Wait(1.5);
        play.Tap("claim");
        play.Wait(seconds);
        play.KillAndRestart();
        ASSERT_TRUE(Reaches(play, UpgradePrinter1));
        EXPECT_EQ(play.Cash(), CashOfSecondDesksReward());
        EXPECT_EQ(play.Tickets(), 3);
    }
}

TEST(BossReward, GoesOnBeingPaidAfterAnAdBreaksWindowHasHiddenIt) {
    // Moments spread over the payment, from its start to near its end, since each could leave a
    // different part unpaid.
    for (const double seconds : {0.1, 1.2, 2.7, 3.1}) {
        SCOPED_TRACE(seconds);
        Play play{{.mission = "GetRewardAfterUnlockDesk2"}};
        play.Wait(1.5);
        const Reports reports;
        play.Tap("claim");
        play.Wait(seconds);
        // Stacked on top, so the reward window is hidden, not closed. After it returns, it must
        // pay the rest, end its mission once and close itself.
        WindowHelper::ShowInterstitialRewardPopup(0, {}, WindowShowType::STACK);
        play.Wait(2);
        WindowController::CloseCurrentDialog();
        play.Wait(5);
        EXPECT_FALSE(WindowController::IsDialogShowing());
        EXPECT_TRUE(Missions().IsCurrent(UpgradePrinter1));
        EXPECT_EQ(play.Cash(), CashOfSecondDesksReward());
        EXPECT_EQ(play.Tickets(), 3);
        EXPECT_EQ(std::ranges::count(reports.events, "Mission:GetRewardAfterUnlockDesk2"), 1);
    }
}

TEST(LongBoss, FindsThePlayerInEveryRoomAlsoBehindAWindowAndSetsHimFreeAgain) {
    for (const char* place : {"HireHelper2", "UpgradeManager", "DeliverPaperToCustomerDesk1", "UpgradeDesk2"}) {
        SCOPED_TRACE(place);
        Play play{{.owned = {"printer_100", "desk1", "desk2", "hr", "manager"}, .mission = "EarnCashForUnlockDesk2"}};
        play.StandIn(fmt::format("points/{}", place));
        // Completes the saving target while the player stands in the chosen room, and the boss
        // then has to come for him there.
        Earn(play, Missions().GetCurrentMission()->missionSo->requiredAmount);
        ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::BossPopup); }, 30));
        TapWhenSettled(play, "follow");
        play.Wait(1);
        play.Back(); // Closes a window of his own, if one is left, while he is being walked.
        ASSERT_TRUE(Reaches(play, UnlockPrinterInBookzone, 30));
        EXPECT_FALSE(WindowController::IsDialogShowing());
        play.WalkTo(kZero);
    }
}

TEST(Boss, FetchesThePlayerLeadsHimToTheBookHallAndGoesBack) {
    Play play{{.mission = "ComeBossBookzone"}};
    play.Wait(1);
    const Vec3 seat = play.Find("bossRoom/seat").Position();
    // Compares positions exactly, so he has to be put back precisely on his seat to count as
    // returned.
    const auto atSeat = [&] { return play.Find("boss/figure").Parent()->Position() == seat; };
    // Without his window open, this message must neither make the boss get up nor take control
    // from the player.
    Send<MoveTowardStorageEvent>();
    play.Wait(1);
    EXPECT_TRUE(atSeat() && HasControl()) << "other windows send that message too";

    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::BossPopup); }, 20));
    EXPECT_FALSE(HasControl());
    TapWhenSettled(play, "follow");
    ASSERT_TRUE(Reaches(play, UnlockPrinterInBookzone, 20));
    EXPECT_LT(Distance(CurrentOffice().player->Self().Position(), Pointer()), 7);
    EXPECT_FALSE(atSeat());
    // He goes back only after leading the player, who walks away here to show that he is free
    // again.
    play.WalkTo(kZero);
    ASSERT_TRUE(play.RunUntil(atSeat, 20));

    // Sent once more after the visit, the message must not start a second walk: the boss stays
    // seated and the player stays where he is.
    Send<MoveTowardStorageEvent>();
    play.Wait(2);
    EXPECT_TRUE(atSeat());
    EXPECT_LT(Distance(CurrentOffice().player->Self().Position(), kZero), 1);
}

TEST(Boss, HisGiftsGoSoonAfterTheyLand) {
    Play play{{.mission = "ComeBossBookzone"}};
    // Counts anew on each call, by the name of the object, since other tokens share the same
    // component.
    const auto gifts = [] {
        return std::ranges::count_if(Scenes::FindAll<TokenInstance>(),
                                     [](const Ref<TokenInstance>& token) { return token->Self().name == "gift"; });
    };
    ASSERT_TRUE(play.RunUntil([&] { return gifts() > 0; }, 10));
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::BossPopup); }, 20));
    // By now the gifts have landed and had three seconds more, so none may be left lying about.
    play.Wait(3);
    EXPECT_EQ(gifts(), 0);
}

} // namespace
} // namespace Quillmont
