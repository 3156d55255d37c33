// The to-do quests as a player keeps them: counted in play, claimed once, and the same after a restart or a kill.
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/missions/MissionCreator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestPay.h"
#include "game/quests/SideQuest.h"
#include "support/Play.h"
#include "support/Quests.h"

namespace Quillmont {
namespace {

constexpr double kListsStart = QuestManager::kStartDelay + 0.1;

// Asks for the instance on every call, so that a test doesn't hold on to a manager from before a
// restart or a scene load.
QuestManager& Quests() {
    return *QuestManager::Instance();
}

// Returns the live quest, whose amount and flags change as play goes on; after a restart it has to
// be looked up again. An unknown id throws, which names the mistake instead of dereferencing
// nothing.
QuestDeffination& Quest(std::string_view id, int list = 0) {
    const auto quest = QuestManager::FindQuestByTitle(id, *Quests().GetQuestList(list));
    if (!quest) throw std::runtime_error("no such quest");
    return *quest;
}

/// Uses the magnet as the booster does: its count, then its message.
void UseMagnet(Play& play) {
    // The count is set, not added to, so a second call in the same test would leave it at 1.
    PlayerprefManager::SetMagnetUseCount(1);
    // The message is only scheduled here. It is delivered as time passes, which is why the wait
    // has to follow.
    Simulation::Schedule<ActiveBoosterEvent>().boosterName = BoosterName::Magnet;
    play.Wait(0.5);
}

TEST(Quests, AClaimPaysOnceAndIsSavedInTheStoredForm) {
    Play play;
    play.Wait(kListsStart);
    QuestDeffination& magnet = Quest("useMagnet");
    ASSERT_EQ(magnet.RewardData.front().Type, RewardType::Ticket);
    const int reward = magnet.RewardData.front().Amount;
    std::vector<int> badge;
    // Collects each count that is announced: 1 when the magnet's quest is finished, then 0 when it
    // is claimed.
    QuestManager::OnMissionDone().Add(magnet, [&](int count) { badge.push_back(count); });
    UseMagnet(play);
    EXPECT_TRUE(magnet.isDone);
    EXPECT_EQ(badge, std::vector{1});

    const int tickets = play.Tickets();
    // The second claim comes at once, before the first has been paid out, so the quest itself has
    // to remember that it was claimed.
    Quests().CollectQuestReward(magnet);
    Quests().CollectQuestReward(magnet);
    EXPECT_EQ(play.Tickets(), tickets) << "owed until its icons land";
    // Hands over at once everything that is owed in this currency, in place of waiting for the
    // icons to land.
    TodoRewardPay(RevenueType::skipitcurrency).PayAll();
    EXPECT_EQ(play.Tickets(), tickets + reward) << "a claim is paid once";
    EXPECT_EQ(badge, (std::vector{1, 0}));
    // The experience is added with the claim, without any icons. It equals the share of one quest,
    // so the second claim added none.
    EXPECT_EQ(Store::GetInt("QuestXpAmount"), Quests().questChestData[0]->xpAmountPerQuest);

    // The stored text is compared as it stands, not parsed. Renaming a field, changing the field
    // order or putting another quest first fails here, even if the program could still read its
    // own new form.
    const std::string daily = Store::GetString(QuestManager::DAILY_QUEST_KEY);
    EXPECT_TRUE(
        daily.starts_with(R"({"questDataList":[{"Id":"upgradePrinter2","CurrentAmount":0,"IsRewardCollected":false},)"))
        << daily;
    EXPECT_NE(daily.find(R"({"Id":"useMagnet","CurrentAmount":1,"IsRewardCollected":true})"), std::string::npos);
    EXPECT_TRUE(Store::GetString(QuestManager::OFFICE2_QUEST_KEY).starts_with(R"({"questDataList":[{"Id":)"));
    EXPECT_EQ(Store::GetString(QuestManager::OFFICE3_QUEST_KEY), R"({"questDataList":[]})");
}

TEST(Quests, ClaimsAndProgressOutliveRestartsKillsAndAnEarlyQuit) {
    Play play;
    play.Wait(kListsStart);
    UseMagnet(play);
    Quests().CollectQuestReward(Quest("useMagnet"));
    // Finishes the wheel's quest without claiming it. The magnet's is already claimed and no
    // longer counts, so the number of completed missions is 1.
    Simulation::Schedule<SpinWheelPopUpCloseedEvent>();
    play.Wait(0.5);
    ASSERT_EQ(Quests().NumberOfCompletedMissions(), 1);

    // A kill gives no chance to save on the way out, so the claim must already have been stored
    // when it was made.
    play.KillAndRestart();
    play.Wait(1); // Quitting, or pausing, before the lists start must not write the reset state over them.
    play.Pause();
    play.Resume();
    play.Restart();
    play.Wait(kListsStart);
    EXPECT_TRUE(Quest("useMagnet").rewardCollected);
    EXPECT_EQ(Quest("useMagnet").CurrentAmount, 1);
    EXPECT_FALSE(Quest("useChanceWheel").rewardCollected);
    const int tickets = play.Tickets();
    Quests().CollectQuestReward(Quest("useMagnet"));
    EXPECT_EQ(play.Tickets(), tickets);
}

TEST(Quests, AQuestSkippedBeforeItsGoalIsNotCountedWhenItGetsThere) {
    Play play;
    play.Wait(kListsStart);
    QuestDeffination& magnet = Quest("useMagnet");
    // A claim is accepted even though the quest's amount is still 0. From then on its amount may
    // grow, but it no longer counts among the completed missions, which are those finished and not
    // yet claimed.
    Quests().CollectQuestReward(magnet);
    EXPECT_TRUE(magnet.rewardCollected);
    EXPECT_EQ(Quests().NumberOfCompletedMissions(), 0);
    UseMagnet(play);
    EXPECT_EQ(magnet.CurrentAmount, 1);
    EXPECT_EQ(Quests().NumberOfCompletedMissions(), 0);
}

TEST(Quests, AQuestFinishedWhileAwayIsCountedOnceWhenTheOfficeStartsAgain) {
    Play play;
    play.Wait(kListsStart);
    play.Pause(); // Saves, so that the next start restores.
    play.Resume();
    // The magnet's count grows while the quest still listens, without its message: as in another office.
    PlayerprefManager::SetMagnetUseCount(1);
    // Loads the same office again within the running program, so a subscription left over from the
    // first start would still be there to react.
    Scenes::Load("Office1");
    play.Wait(kListsStart);
    ASSERT_TRUE(Quest("useMagnet").IsDone());
    // Others restore as finished too: the wheel's, whose free spins came with the missions that were skipped.
    ASSERT_EQ(Quests().NumberOfCompletedMissions(), FinishedUnclaimed());
    // The quest was already counted when it was restored. If it were still listening, this message
    // would count it a second time.
    Simulation::Schedule<ActiveBoosterEvent>().boosterName = BoosterName::Magnet;
    play.Wait(0.5);
    EXPECT_EQ(Quests().NumberOfCompletedMissions(), FinishedUnclaimed())
        << "the quest still listened from the last start";
}

TEST(Quests, QuestsOfLiveStateCatchUpAtTheFirstStartAfterASave) {
    // The stored unlock levels are the live state from which the amounts are later taken: 2 for
    // the desk and 1 for the printer.
    Play play{{.everythingBought = true, .store = {{"desk1UNLOCKED", 2}, {"printer_100UNLOCKED", 1}}}};
    play.Wait(kListsStart);
    EXPECT_EQ(Quest("maxUpgradeDesk1").CurrentAmount, 0) << "nothing is restored before the lists were stored once";
    EXPECT_EQ(Quests().NumberOfCompletedMissions(), 0);
    // Pausing stores the lists for the first time, and the restart then has something to restore
    // from.
    play.Pause();
    play.Resume();
    play.Restart();
    play.Wait(kListsStart);
    EXPECT_EQ(Quest("maxUpgradeDesk1").CurrentAmount, 2);
    EXPECT_EQ(Quest("upgradePrinter1").CurrentAmount, 1);
    // The field isDone is set when a quest is finished in play. A quest that is restored as
    // finished leaves it false, though it is counted and IsDone() reports such quests as done.
    EXPECT_FALSE(Quest("upgradePrinter1").isDone) << "a quest found done is counted, not announced";
    EXPECT_GE(Quests().NumberOfCompletedMissions(), 1);
}

TEST(Quests, AStoredListThatCannotBeReadIsReportedOnceAndStartsAfresh) {
    // The three texts fail at different depths: one is not JSON at all, one has a number where the
    // list should be, and one has a number in place of a quest.
    for (const char* stored : {"{not json", R"({"questDataList": 5})", R"({"questDataList": [7]})"}) {
        SCOPED_TRACE(stored);
        Play play{{.store = {{std::string(QuestManager::DAILY_QUEST_KEY), std::string(stored)}}}};
        play.Wait(kListsStart);
        EXPECT_EQ(Log::NoticeCount(), 1);
        EXPECT_FALSE(Quest("useMagnet").rewardCollected);
        UseMagnet(play);
        EXPECT_EQ(Quests().NumberOfCompletedMissions(), 1) << "the list listens";
        play.Restart();
        play.Wait(kListsStart);
        // The unreadable text was replaced by a proper list in the first session, so the second
        // start has nothing left to report.
        EXPECT_EQ(Log::NoticeCount(), 0);
        EXPECT_TRUE(Store::GetString(QuestManager::DAILY_QUEST_KEY).starts_with(R"({"questDataList":[{"Id":)"));
    }
}

TEST(Quests, ChestsOpenAtTheirThresholdsAndEachPaysOnce) {
    Play play;
    play.Wait(kListsStart);
    const QuestChestSo& track = *Quests().questChestData[0];
    ASSERT_EQ(track.chestData.size(), 3u);
    const int first = track.chestData[0].xpRequirAmount;
    // One point below the threshold keeps the chest shut, and all the points so far count toward
    // it.
    Store::SetInt("QuestXpAmount", first - 1);
    EXPECT_FALSE(Quests().CanGetChestReward());
    EXPECT_EQ(Quests().GetCurrentXpFromCurrentChest(), first - 1);
    Store::SetInt("QuestXpAmount", first + 5);
    ASSERT_TRUE(Quests().CanGetChestReward()) << "the threshold itself opens it";

    // This has to be a copy: after the claim GetQuestChestData() moves on to the next chest, and
    // the second claim below must still name the first.
    const QuestChestData chest = *Quests().GetQuestChestData(); // As the chest's window keeps it.
    const int cash = play.Cash();
    Quests().GetChestReward(chest);
    Quests().GetChestReward(chest);
    TodoChestPay(RevenueType::moneycurrency, chest).PayAll();
    EXPECT_EQ(play.Cash(), cash + chest.ChestRewardData.front().Amount) << "a chest is paid once";
    // Compares addresses, so the manager must hand out a pointer into the track's own list and not
    // to a copy.
    EXPECT_EQ(Quests().GetQuestChestData(), &track.chestData[1]);
    // The total is the first threshold plus 5. Taking off the threshold of the opened chest leaves
    // 5.
    EXPECT_EQ(Quests().GetCurrentXpFromCurrentChest(), 5) << "the surplus goes toward the next chest";
    EXPECT_FALSE(Quests().CanGetChestReward());

    Store::SetInt("QuestXpAmount", 10'000);
    // The total is now enough for both remaining chests. Each call asks for the current chest
    // anew, because the claim before it has moved the track on by one.
    Quests().GetChestReward(*Quests().GetQuestChestData());
    Quests().GetChestReward(*Quests().GetQuestChestData());
    EXPECT_EQ(Quests().GetQuestChestData(), nullptr) << "after the last chest there is none to show";
    EXPECT_FALSE(Quests().CanGetChestReward());
    EXPECT_EQ(Quests().GetCurrentXpFromCurrentChest(), 0);
    // The stored number counts the chests that were opened. The repeated claim of the first one
    // added nothing, so it ends at 3 and not 4.
    EXPECT_EQ(Store::GetInt("QuestGetChestAmount"), 3);
}

SideQuest& Banner() {
    return *Quests()._sideQuest;
}

// The order of the checks matters: a banner may have no quest, and its ID can only be read once
// that is ruled out. A hidden banner shows nothing, even if it still holds a quest.
bool Shows(QuestID id) {
    return Banner().Self().IsActive() && Banner().Quest() && Banner().Quest()->ID == id;
}

TEST(SideQuests, ShowOneQuestFromItsStartMissionUntilItsEndMission) {
    Play play{{.mission = "HireHelper2"}};
    ASSERT_TRUE(play.RunUntil([] { return MissionCreator::Instance()->IsCurrent(MissionID::HireHelper2); }));
    play.Wait(kListsStart);
    EXPECT_TRUE(Shows(QuestID::UpgradePrinter2));
    // The current row is stored under the name of the mission that started it, and that name stays
    // while missions in between go by.
    EXPECT_EQ(PlayerprefManager::GetCurrentSideQuestName(), "HireHelper2");
    EXPECT_TRUE(play.Sees("Upgrade the second printer"));

    // A mission between shows it again; a later row waits for this row's end.
    for (const MissionID mission : {MissionID::UnlockCustomerDesk, MissionID::UnlockManager}) {
        Quests().SideQuestState(mission);
        EXPECT_TRUE(Shows(QuestID::UpgradePrinter2)) << NameOf(mission);
        EXPECT_EQ(PlayerprefManager::GetCurrentSideQuestName(), "HireHelper2");
    }
    // This mission ends the row. Its name replaces the stored one, and the banner gets 1.1 seconds
    // to go.
    Quests().SideQuestState(MissionID::UpgradeDesk);
    EXPECT_EQ(PlayerprefManager::GetCurrentSideQuestName(), "UpgradeDesk");
    play.Wait(1.1);
    EXPECT_FALSE(Banner().Self().IsActive());

    // The same mission was passed over while the first row was running. Now that the row has
    // ended, it starts its own.
    Quests().SideQuestState(MissionID::UnlockManager);
    EXPECT_TRUE(Shows(QuestID::MaxUpgradeDesk1));
    Quests().SideQuestState(MissionID::UnlockCustomerDesk);
    EXPECT_TRUE(Shows(QuestID::MaxUpgradeDesk1));
    EXPECT_EQ(PlayerprefManager::GetCurrentSideQuestName(), "UnlockManager");
}

/// The vending machine's row, offered once the first row has ended.
struct VendingSideQuest : testing::Test {
    // The order is needed: a new row is not taken up while another runs, so UpgradeDesk has to end
    // the first before FreeSkate can offer the vending machine. The play member below is already
    // built when this body runs.
    VendingSideQuest() {
        play.Wait(kListsStart);
        Quests().SideQuestState(MissionID::UpgradeDesk);
        Quests().SideQuestState(MissionID::FreeSkate);
    }

    Play play{{.mission = "HireHelper2"}};
};

TEST_F(VendingSideQuest, GoesWhenItsQuestIsDoneAndIsNotOfferedOnceItIsDone) {
    ASSERT_TRUE(Shows(QuestID::UpgradeVendingMachine));
    // Taken while the banner still has the quest, because the manager lets go of its selected
    // quest once it is done.
    QuestDeffination& shown = *Banner().Quest();
    Simulation::Schedule<UseExchangeEvent>(); // Another quest's fact leaves it alone.
    play.Wait(0.5);
    EXPECT_TRUE(Shows(QuestID::UpgradeVendingMachine));

    Simulation::Schedule<VendingMachineUpgradeEvent>().id = "cashMachine";
    play.Wait(0.5);
    EXPECT_TRUE(shown.isDone);
    EXPECT_EQ(Quests().selectedSideQuest, nullptr);
    // Together with the half second before, this looks 2.9 seconds after the upgrade, when the
    // tick has reached the to-do button. The next wait leads to 3.5 seconds, when the banner is
    // gone.
    play.Wait(2.4);
    const Vec3 tick = Banner().doneObj->Self().Position(), todo = play.Find("buttons/todo/button").Position();
    EXPECT_NEAR(tick.x, todo.x, 1) << "the tick flies into the to-do list";
    EXPECT_NEAR(tick.y, todo.y, 1);
    play.Wait(0.6);
    EXPECT_FALSE(Banner().Self().IsActive()) << "the tick is shown, and the banner goes";

    // Offers the finished quest's row once more: nothing may appear, yet the row's name must still
    // be stored.
    Quests().SideQuestState(MissionID::FreeSkate);
    EXPECT_EQ(Quests().selectedSideQuest, nullptr);
    EXPECT_FALSE(Banner().Self().IsActive());
    EXPECT_EQ(PlayerprefManager::GetCurrentSideQuestName(), "FreeSkate") << "the table moves on all the same";
}

TEST_F(VendingSideQuest, IsWithdrawnWhenItsQuestTurnsOutToBeDone) {
    ASSERT_TRUE(Shows(QuestID::UpgradeVendingMachine));
    // As after a start whose first mission came before the lists: done, and never announced.
    Banner().Quest()->CurrentAmount = Banner().Quest()->RequiredAmount;
    // A mission in the middle of a row would normally show the quest again. Here it finds the
    // amount already reached and takes the banner away instead.
    Quests().SideQuestState(MissionID::UnlockCustomerDesk);
    play.Wait(1.1);
    EXPECT_FALSE(Banner().Self().IsActive());
}

class SideQuestTexts : public testing::TestWithParam<const char*> {};

TEST_P(SideQuestTexts, FitTheBanner) {
    Play play{{.settings = {{"language", GetParam()}}}};
    play.Wait(kListsStart);
    // Puts the quests of the first list on the banner directly, past the table of missions, so
    // that texts the table would not offer are measured too.
    for (const auto& quest : Quests().GetQuestList(0)->quests) {
        Banner().Show(quest);
        play.Wait(0.3);
        EXPECT_TRUE(play.Sees(LocalizationManager::GetTranslatedText(quest->GetQuestDescription()))) << quest->Id;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SideQuestTexts, testing::Values("English", "Persian"));

TEST(SideQuests, ATapLooksAtTheQuestsPlaceForThreeSeconds) {
    Play play{{.mission = "HireHelper2"}};
    play.Wait(kListsStart);
    Quests().SideQuestState(MissionID::HireHelper2);
    ASSERT_TRUE(Shows(QuestID::UpgradePrinter2));
    play.Tap("hud/sideQuest");
    play.Wait(0.1);
    // Kept from the first tap on, so that the same camera object can be checked after it has been
    // switched off.
    const Ref<Object> look = Banner()._cameraBlender->Self();
    EXPECT_TRUE(look->IsActive());
    EXPECT_TRUE(Banner().IsOpen());
    play.Tap("hud/sideQuest"); // Does nothing while it is open.
    // With the 0.1 before, this goes just past three seconds from the first tap, so the second tap
    // must not have prolonged the look.
    play.Wait(3);
    EXPECT_FALSE(look->IsActive());
    EXPECT_FALSE(Banner().IsOpen());

    Quests().SideQuestState(MissionID::DeliverPaperToCustomerDesk2); // The magnet has no place to look at.
    // The call before this falls into the running row and has to wait. Once this mission has ended
    // that row, the same mission again puts up the magnet's quest.
    Quests().SideQuestState(MissionID::UpgradeDesk);
    Quests().SideQuestState(MissionID::DeliverPaperToCustomerDesk2);
    play.Wait(1.1);
    ASSERT_TRUE(Shows(QuestID::UseMagnetBooster));
    play.Tap("hud/sideQuest");
    play.Wait(0.1);
    // The banner opens all the same; only the camera stays where it is.
    EXPECT_TRUE(Banner().IsOpen());
    EXPECT_FALSE(look->IsActive());
}

} // namespace
} // namespace Quillmont
