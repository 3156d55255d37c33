#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/missions/MissionCreator.h"
#include "game/quests/DailyQuestPopup.h"
#include "game/quests/QuestManager.h"
#include "game/skins/Skins.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Payments.h"
#include "support/Play.h"
#include "support/Quests.h"

namespace Quillmont {
namespace {

// Built on the manager's own delay so that it follows any change there; quests are looked up only
// once this much time has passed.
constexpr double kListsLoaded = QuestManager::kStartDelay + 0.3;
constexpr double kClaimed = 2; ///< Until any claim's icons have landed and it has paid.
constexpr double kAdvert = 4;
constexpr double kMonkeyStretch = 1.5;

// Hands out the manager's own quest, so a test that changes it changes the running game. An index
// past the end throws from at(). After a restart the tests call this again instead of keeping the
// old reference.
QuestDeffination& QuestAt(size_t index, int list = 0) {
    return *QuestManager::Instance()->GetQuestList(list)->quests.at(index);
}

// Adds up the entries of one type, since a quest may list a type more than once: cash 50, gems 2
// and cash 30 give 80 for cash. A type that is not listed gives 0.
int RewardOf(const QuestDeffination& quest, RewardType type) {
    int amount = 0;
    for (const RewardData& reward : quest.RewardData) amount += reward.Type == type ? reward.Amount : 0;
    return amount;
}

/// The first quest of the first list that pays cash and gems, and no booster.
size_t CurrencyQuest() {
    const auto& quests = QuestManager::Instance()->GetQuestList(0)->quests;
    for (size_t index = 0; index < quests.size(); ++index) {
        const QuestDeffination& quest = *quests[index];
        // A reward without a currency, such as a booster, rules the quest out, because the tests
        // check payment by reading the purse. Gems or tickets may come along. An empty reward list
        // passes this check but fails the next one, where the cash must be above zero.
        const bool plain = std::ranges::all_of(
            quest.RewardData, [](const RewardData& reward) { return CurrencyOf(reward.Type).has_value(); });
        if (plain && RewardOf(quest, RewardType::Cash) > 0) return index;
    }
    throw std::runtime_error("no quest pays cash alone");
}

/// The first office with its quests started, and nothing in the purse.
struct ToDo : Play {
    // The purse starts at zero so that a balance can be compared directly with a reward. The lists
    // load a while after the start, so the wait belongs here, before a test can ask for a quest.
    explicit ToDo(Store::Entries store = {}, std::string mission = "End")
        : Play({.cash = 0, .gems = 0, .tickets = 0, .mission = std::move(mission), .store = std::move(store)}) {
        Wait(kListsLoaded);
    }

    /// Counts the quest to its goal through its own handler's path.
    void Finish(QuestDeffination& quest) {
        // Stops one short of the goal and leaves the last step to UpdateStatus: for a goal of 5
        // the count is set to 4. Setting the full amount by hand would bypass the code that
        // notices a finished quest. Not every quest has to end up done this way, so a caller that
        // tries several checks IsDone afterwards.
        quest.CurrentAmount = quest.RequiredAmount - 1;
        quest.UpdateStatus();
        Wait(0.3);
    }
    void Open() {
        Tap("buttons/todo/button");
        Wait(0.6);
        // A failed ASSERT in a helper leaves the helper and not the test, so the test's next steps
        // still run.
        ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::DailyQuestPopup));
    }
    /// The rows in the order shown.
    static std::vector<Ref<QuestItemView>> Rows() {
        std::vector<Ref<QuestItemView>> rows;
        const Ref<DailyQuestPopup> popup = Scenes::Find<DailyQuestPopup>();
        for (Object* row : popup->parent->Children()) {
            // Rows are pooled, and an inactive one may stand among the children without being
            // shown, so it is left out. What remains follows the order of the children, which is
            // the order the tests compare.
            if (row->IsActive()) rows.emplace_back(row->Get<QuestItemView>());
        }
        return rows;
    }
    // Matches by the quest's address, not its Id. The result is null when no active row shows the
    // quest, and TapClaim uses it unchecked, so the list must be open on the right tab.
    static Ref<QuestItemView> RowOf(const QuestDeffination& quest) {
        for (const Ref<QuestItemView>& row : Rows()) {
            if (row->Quest().get() == &quest) return row;
        }
        return nullptr;
    }
    /// Rows share their names, so they are told apart by where they are.
    void TapOn(const Object& control) { Tap(UiSystem::ScreenRectOf(control)->Center()); }
    // The row is looked up anew for every tap, because a claim moves its quest to another place in
    // the list.
    void TapClaim(const QuestDeffination& quest) { TapOn(RowOf(quest)->claimButton->Self()); }
    // Zero gives an empty text, the same as Badge() gives for a hidden badge, so the two can be
    // compared without a special case.
    static std::string BadgeFor(int count) { return count > 0 ? std::to_string(count) : ""; }
    // The label is read only while the badge is active; a hidden badge could still hold the text
    // of an earlier count.
    std::string Badge() const {
        const Object& badge = Find("buttons/todo/button/badge");
        return badge.IsActive() ? TextOf("buttons/todo/button/badge/label") : "";
    }
};

TEST(ToDo, TheButtonComesWithItsMissionAndItsIntroductionOpensTheList) {
    ToDo play({}, "OnBoardToDo");
    EXPECT_TRUE(play.Find("buttons/todo").IsActive());
    ASSERT_TRUE(play.Find("toDoOnBoard").IsActive());
    // Finished before the introduction is tapped, so that there is a count for both badges to
    // agree on. The ASSERT below keeps two empty badges from passing as equal.
    play.Finish(QuestAt(CurrencyQuest()));
    ASSERT_NE(play.Badge(), "");
    EXPECT_TRUE(play.Find("toDoOnBoard/todo/badge").IsActive()) << "the lit button counts as the HUD's does";
    EXPECT_EQ(play.TextOf("toDoOnBoard/todo/badge/label"), play.Badge());
    play.Tap("toDoOnBoard/todo");
    play.Wait(0.6);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::DailyQuestPopup));
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::OnBoardToDo));

    // The mission is done by now, so after a restart the button must stay while its introduction
    // must not come back.
    play.Restart();
    play.Wait(1);
    EXPECT_TRUE(play.Find("buttons/todo").IsActive());
    EXPECT_FALSE(play.Find("toDoOnBoard").IsActive());
}

TEST(ToDo, TheButtonIsHiddenBeforeItsMission) {
    ToDo play({}, "FreeSkate");
    EXPECT_FALSE(play.Find("buttons/todo").IsActive());
}

TEST(ToDo, RowsPutFinishedQuestsFirstAndClaimedOnesLastAndShowTheirProgress) {
    // The third quest was claimed in an earlier session, and the fourth skipped by one advert so far.
    ToDo play;
    // Doubled braces are how fmt writes a single one, so this yields a JSON object with one entry,
    // for the third quest. The quests it leaves out have no saved state.
    const std::string saved =
        fmt::format(R"({{"questDataList":[{{"Id":"{}","CurrentAmount":0,"IsRewardCollected":true}}]}})", QuestAt(2).Id);
    Store::SetString(QuestManager::DAILY_QUEST_KEY, saved);
    // The advert count lives under a key of its own, made of the quest's Id and a suffix, apart
    // from the saved lists.
    Store::SetInt(QuestAt(3).Id + "ShownAds", 1);
    play.Frames();
    play.KillAndRestart(); // A quit would save the lists over what was stored.
    play.Wait(kListsLoaded);
    const QuestDeffination& third = QuestAt(2);
    QuestDeffination& fifth = QuestAt(4);
    QuestDeffination& second = QuestAt(1);
    // The fifth is finished before the second on purpose: if rows were sorted by the time of
    // finishing, the fifth would come first and the check on rows[0] would fail.
    play.Finish(fifth);
    play.Finish(second);
    QuestDeffination& fourth = QuestAt(3);
    // Play may have moved this quest on since the start, so its count is set back to make the
    // expected "0 / goal" text certain.
    fourth.CurrentAmount = 0;
    play.Open();

    const auto rows = ToDo::Rows();
    ASSERT_EQ(rows.size(), QuestManager::Instance()->GetQuestList(0)->quests.size());
    // With the second and fifth finished and the third claimed, the expected order is second,
    // fifth, first, then the other open quests, and the third at the very end.
    EXPECT_EQ(rows[0]->Quest().get(), &second) << "finished quests first, in the list's order";
    EXPECT_EQ(rows[1]->Quest().get(), &fifth);
    EXPECT_EQ(rows[2]->Quest().get(), &QuestAt(0));
    EXPECT_EQ(rows.back()->Quest().get(), &third);
    EXPECT_TRUE(rows.back()->completeImg->IsActive());
    EXPECT_FALSE(rows.back()->button->IsActive());

    EXPECT_EQ(rows[0]->progressvalue->GetText(), "COMPLETED");
    EXPECT_TRUE(rows[0]->claimButton->Self().IsActive());
    EXPECT_FALSE(rows[0]->adButton->Self().IsActive());
    const Ref<QuestItemView> open = ToDo::RowOf(fourth);
    EXPECT_EQ(open->progressvalue->GetText(), fmt::format("0 / {}", fourth.RequiredAmount));
    EXPECT_EQ(open->adAmountTxt->GetText(), fmt::format("1/{}", fourth.purchaseData.price));
    EXPECT_TRUE(open->adButton->Self().IsActive());
    EXPECT_FALSE(open->claimButton->Self().IsActive());
}

TEST(ToDo, AFreeClaimPaysOnceItsIconsLandAndCountsTowardTheChest) {
    ToDo play;
    QuestDeffination& quest = QuestAt(CurrencyQuest());
    const int cash = RewardOf(quest, RewardType::Cash);
    play.Finish(quest);
    EXPECT_EQ(play.Badge(), "1");
    play.Open();
    // Three quick taps stand for an impatient player. The first marks the quest as collected; the
    // later ones must add neither money nor chest progress.
    for (int tap = 0; tap < 3; ++tap) {
        play.TapClaim(quest);
        play.Frames(2);
    }
    EXPECT_EQ(play.Cash(), 0) << "paid before the icons landed";
    EXPECT_TRUE(quest.rewardCollected);
    // The store began empty, so the progress equals one quest's share. Had the three taps counted
    // separately, it would be three times that.
    EXPECT_EQ(PlayerprefManager::GetQuestXpCount(0), QuestManager::Instance()->questChestData.at(0)->xpAmountPerQuest);
    play.Wait(kClaimed);
    EXPECT_EQ(play.Cash(), cash);
    EXPECT_EQ(play.Gems(), RewardOf(quest, RewardType::Gem));
    EXPECT_EQ(play.Badge(), "");
    EXPECT_EQ(ToDo::Rows().back()->Quest().get(), &quest);

    // Switching tabs hands the rows to other quests; the row that claimed before now shows the finished one first,
    // and claims and pays again.
    QuestDeffination* next = nullptr;
    for (const auto& other : QuestManager::Instance()->GetQuestList(0)->quests) {
        if (other->rewardCollected || !std::ranges::all_of(other->RewardData, [](const RewardData& reward) {
                return CurrencyOf(reward.Type).has_value();
            }))
            continue;
        // Some quests may not reach their goal through this path, so the loop goes on until one
        // reports that it is done.
        play.Finish(*other);
        if (other->IsDone()) {
            next = other.get();
            break;
        }
    }
    ASSERT_TRUE(next);
    // The first claim has already paid, so the second is measured as a difference from these
    // balances.
    const int cashBefore = play.Cash(), gemsBefore = play.Gems(), ticketsBefore = play.Tickets();
    play.Tap("tabs/tab2");
    play.Tap("tabs/tab1");
    ASSERT_EQ(ToDo::Rows().front()->Quest().get(), next) << "finished first";
    EXPECT_EQ(ToDo::Rows().back()->Quest().get(), &quest) << "claimed last";
    // Shows that the very row object used for the first claim now carries another quest. Without
    // this check the test could pass on a fresh row and prove nothing about state left over from
    // the earlier claim.
    EXPECT_EQ(ToDo::Rows().front(), Scenes::Find<DailyQuestPopup>()->poolList.front()) << "the row that claimed";
    play.TapClaim(*next);
    play.Wait(kClaimed);
    EXPECT_TRUE(next->rewardCollected);
    EXPECT_EQ(play.Cash() - cashBefore, RewardOf(*next, RewardType::Cash));
    EXPECT_EQ(play.Gems() - gemsBefore, RewardOf(*next, RewardType::Gem));
    EXPECT_EQ(play.Tickets() - ticketsBefore, RewardOf(*next, RewardType::Ticket));

    const int paid = play.Cash();
    play.Restart();
    play.Wait(kListsLoaded);
    // CurrencyQuest chooses by rewards and not by progress, so after the restart it finds the same
    // quest again although that is already claimed.
    EXPECT_TRUE(QuestAt(CurrencyQuest()).rewardCollected);
    EXPECT_EQ(play.Cash(), paid);
}

TEST(ToDo, TheListStandsAtItsSizeAndAQuestFinishedWhileItIsOpenCanBeClaimed) {
    ToDo play;
    QuestDeffination& quest = QuestAt(CurrencyQuest());
    play.Open();
    EXPECT_NEAR(Scenes::Find<DailyQuestPopup>()->panel->LocalScale().x, DailyQuestPopup::kPanelScale, 1e-4);
    // The popup is already open here, so its row has to pick up the new state by itself; the two
    // frames that follow give it time to do so.
    play.Finish(quest);
    play.Frames(2);
    const Ref<QuestItemView> row = ToDo::RowOf(quest);
    EXPECT_EQ(row->progressvalue->GetText(), "COMPLETED");
    ASSERT_TRUE(row->claimButton->Self().IsActive());
    play.TapClaim(quest);
    play.Wait(kClaimed);
    EXPECT_TRUE(quest.rewardCollected);
    EXPECT_EQ(play.Cash(), RewardOf(quest, RewardType::Cash));
}

TEST(ToDo, EveryRewardAmountFitsItsBadgeOnBothTabs) {
    ToDo play;
    play.Open();
    const Ref<DailyQuestPopup> popup = Scenes::Find<DailyQuestPopup>();
    // Starts with the second tab so that both taps really switch, and ends on the first.
    for (const char* tab : {"tabs/tab2", "tabs/tab1"}) {
        play.Tap(tab);
        for (const Ref<QuestItemView>& row : ToDo::Rows()) {
            // A row further down may lie outside the scroll view, where its text cannot be seen
            // however well it fits.
            popup->parent->FindInParents<ScrollView>()->ScrollTo(row->Self());
            play.Frames(2);
            for (const Ref<Text>& amount : {row->cashtxt, row->gemtxt, row->tickettxt}) {
                // A quest shows just the amounts it pays; the texts of the other currencies are
                // inactive and have nothing to fit.
                if (amount->Self().IsActiveInHierarchy())
                    EXPECT_TRUE(play.Sees(amount->GetText())) << row->Quest()->Id << " " << amount->GetText();
            }
        }
    }
}

TEST(ToDo, WhatAClaimOwesWhenTheGameIsKilledOrTheListClosedIsPaidOnce) {
    for (const bool killed : {true, false}) {
        ToDo play;
        QuestDeffination& quest = QuestAt(CurrencyQuest());
        const int cash = RewardOf(quest, RewardType::Cash);
        play.Finish(quest);
        play.Open();
        play.TapClaim(quest);
        // Long enough for the claim to be taken and too short for the icons to land, which leaves
        // the payment owed. The ASSERT below confirms that moment; without it the kill or the
        // close would test nothing.
        play.Wait(0.2);
        ASSERT_EQ(play.Cash(), 0);
        if (killed) {
            play.KillAndRestart();
            play.Wait(kListsLoaded);
        } else {
            play.Back();
            play.Wait(0.6);
            EXPECT_EQ(play.Cash(), cash) << "as the list closes";
        }
        // Waits once more in both cases, so that a second payment, by the icons or after the
        // restart, would show up as a doubled purse.
        play.Wait(kClaimed);
        EXPECT_EQ(play.Cash(), cash) << (killed ? "killed" : "closed");
        EXPECT_TRUE(QuestAt(CurrencyQuest()).rewardCollected);
        // Restored, other quests may be finished too: the wheel's, whose free spins came with the skipped missions.
        EXPECT_EQ(play.Badge(), ToDo::BadgeFor(FinishedUnclaimed())) << "the claimed quest is not counted";
    }
}

TEST(ToDo, AdvertsSkipAnOpenQuestAndTheirCountIsKept) {
    ToDo play;
    QuestDeffination* skipped = nullptr;
    for (const auto& quest : QuestManager::Instance()->GetQuestList(0)->quests) {
        // A price of at least 2 leaves a started but incomplete count: at a price of 3 the row
        // reads 2/3 and one advert brings it to 3. The cash makes the payment visible.
        if (quest->purchaseData.price >= 2 && !quest->IsDone() && RewardOf(*quest, RewardType::Cash) > 0) {
            skipped = quest.get();
            break;
        }
    }
    ASSERT_TRUE(skipped);
    const int price = int(skipped->purchaseData.price);
    // Written before the list opens, so the row already shows the stored count when it appears.
    Store::SetInt(skipped->Id + "ShownAds", price - 1);
    play.Open();
    const Ref<QuestItemView> row = ToDo::RowOf(*skipped);
    EXPECT_EQ(row->adAmountTxt->GetText(), fmt::format("{}/{}", price - 1, price));
    play.TapOn(row->adButton->Self());
    play.Wait(kAdvert);
    ASSERT_TRUE(skipped->rewardCollected);
    play.Wait(kClaimed);
    EXPECT_EQ(play.Cash(), RewardOf(*skipped, RewardType::Cash));
    EXPECT_EQ(Store::GetInt(skipped->Id + "ShownAds"), price);
    // A skip collects the reward without touching the goal, so collected and done are separate
    // states, and a quest can be the first without the second.
    EXPECT_FALSE(skipped->IsDone()) << "skipped, not finished";
}

TEST(ToDo, ChestsOpenOneAfterAnotherPayOnceAndTheRowGoesAfterTheLast) {
    // Progress is stored in advance and in plenty, so that no chest has to wait for claims.
    ToDo play{{{"QuestXpAmount", 10'000}}};
    const QuestChestSo& track = *QuestManager::Instance()->questChestData.at(0);
    int cash = 0;
    for (size_t chest = 0; chest < track.chestData.size(); ++chest) {
        play.Open();
        ASSERT_TRUE(play.Find("chest/open").IsActive()) << chest;
        play.Tap("chest/open/chestIcon");
        play.Wait(1.2);
        ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::QuestChestReward));
        play.Tap("QuestChestReward/claim");
        // The second tap comes while the payment is still on its way and must not pay again.
        play.Tap("QuestChestReward/claim");
        play.Wait(0.5);
        EXPECT_EQ(play.Cash(), cash) << "paid before the icons landed";
        play.Wait(kClaimed);
        // Raised only after the check above, so `cash` holds the sum of the earlier chests until
        // then. With chests of 100 and 200 the expected purse is 100 after the first and 300 after
        // the second.
        for (const auto& reward : track.chestData[chest].ChestRewardData) {
            cash += reward.Type == RewardType::Cash ? reward.Amount : 0;
        }
        EXPECT_EQ(play.Cash(), cash) << chest;
        EXPECT_EQ(PlayerprefManager::GetQuest_GetChestCount(0), int(chest) + 1);
        // A chest without a skin closes its window after the claim. One with a skin stays open for
        // the wear button, which has to be tapped before the loop can open the list again.
        if (const auto* skin = track.chestData[chest].GetSkinReward()) {
            // The skin is owned once the chest opens, and worn once it is taken.
            EXPECT_TRUE(Economy::HasItemInInventory(skin->InventoryID->Id));
            play.Tap("QuestChestReward/wear");
            play.Wait(1);
            EXPECT_EQ(Scenes::Find<ManagerSkin>()->mesh->ModelKey(),
                      CurrentOffice().lockerRoomManager->GetManagerMesh(skin->InventoryID->Id));
            // The check above would also pass if the locker room answered with the default model,
            // so this one makes sure that the look has changed.
            EXPECT_NE(Scenes::Find<ManagerSkin>()->mesh->ModelKey(), "people/manager");
        }
        EXPECT_FALSE(WindowController::IsDialogShowing());
    }
    play.Finish(QuestAt(0));
    play.Open();
    EXPECT_FALSE(Scenes::Find<QuestChestItem>()) << "hidden after the last chest";
    play.TapClaim(QuestAt(0)); // A claim refreshes the chest row, which must stay away.
    play.Wait(kClaimed);
    EXPECT_FALSE(Scenes::Find<QuestChestItem>());
    EXPECT_TRUE(QuestAt(0).rewardCollected);
}

TEST(ToDo, AChestKilledBeforeItPaysIsPaidOnceAtTheNextStart) {
    ToDo play{{{"QuestXpAmount", 10'000}}};
    const QuestChestData& first = QuestManager::Instance()->questChestData.at(0)->chestData.at(0);
    int cash = 0;
    for (const auto& reward : first.ChestRewardData) cash += reward.Type == RewardType::Cash ? reward.Amount : 0;
    play.Open();
    play.Tap("chest/open/chestIcon");
    play.Wait(1.2);
    play.Tap("QuestChestReward/claim");
    // Ends between the tap and the landing of the icons, so the kill finds the chest claimed but
    // not yet paid.
    play.Wait(0.5);
    play.KillAndRestart();
    play.Wait(kListsLoaded + kClaimed);
    EXPECT_EQ(play.Cash(), cash);
    // The count must be 1: at 0 the chest could be opened and paid a second time.
    EXPECT_EQ(PlayerprefManager::GetQuest_GetChestCount(0), 1);
}

/// Random taps over the list and its chest can only take what the claims and chests give, once each.
void MonkeyOverTheList(uint64_t seed, double seconds) {
    PlayOptions options{.cash = 0, .gems = 0, .tickets = 0, .store = {{"QuestXpAmount", 10'000}}};
    options.runtime.seed = seed;
    Play play(options);
    play.Wait(kListsLoaded);
    // This reference is kept to the end of the run, so the game must not be restarted inside this
    // function.
    const auto& quests = QuestManager::Instance()->GetQuestList(0)->quests;
    for (size_t index = 0; index < 6; ++index) {
        QuestDeffination& quest = *quests[index];
        quest.CurrentAmount = quest.RequiredAmount - 1;
        quest.UpdateStatus();
    }
    play.Wait(0.3);
    // The result is dropped on purpose: records made so far are cleared away before the first
    // claim can add its own.
    AnalyticsRecords::Take();
    // The list is opened again whenever the monkey has left it; the map would take it out of the office.
    MainPanel::ActiveMapBtns()(false);
    Monkey monkey(play);
    // The length is rounded up to whole stretches: 40 seconds take 27 stretches of 1.5, which
    // makes 40.5, while 30 seconds take exactly 20.
    for (double played = 0; played < seconds; played += kMonkeyStretch) {
        if (!WindowController::IsDialogShowing()) play.Tap("buttons/todo/button");
        monkey.PlayFor(kMonkeyStretch);
    }
    // A claim tapped in the last moment still has its icons in flight, so the sums are taken only
    // after they have had time to land.
    play.Wait(kClaimed + 1);

    std::map<std::string, int> owed;
    const auto add = [&](const RewardData& reward) {
        // Rewards without a currency, such as boosters and skins, are passed over, as they leave
        // no payment to compare.
        if (const auto currency = CurrencyOf(reward.Type)) owed[NameOf(*currency)] += reward.Amount;
    };
    for (const auto& quest : quests) {
        if (quest->rewardCollected) std::ranges::for_each(quest->RewardData, add);
    }
    const auto& chests = QuestManager::Instance()->questChestData.at(0)->chestData;
    // Chests open in order, so a count of 2 means that chests 0 and 1 were taken.
    for (int chest = 0; chest < PlayerprefManager::GetQuest_GetChestCount(0); ++chest) {
        for (const auto& reward : chests.at(size_t(chest)).ChestRewardData) add(reward);
    }
    // The monkey may spend in the office what it was given, so the payments are judged, not the purse.
    EXPECT_EQ(PaidUnder("Source", "Todo"), owed) << "seed " << seed;
    // A payment still due is kept in the store under such a key. One left over here would be paid
    // again at the next start.
    for (const auto& [key, value] : Store::All()) EXPECT_FALSE(key.starts_with("Owed_Todo")) << key;
}

TEST(ToDoMonkey, RandomTapsOverTheListPayEachClaimOnce) {
    for (uint64_t seed = 1; seed <= 4; ++seed) MonkeyOverTheList(seed, 40);
}

TEST(LongToDoMonkey, RandomTapsOverTheListPayEachClaimOnceOnManySeeds) {
    // Starts at 5 because the short run covers seeds 1 to 4; a failure message names its seed,
    // which repeats that run.
    for (uint64_t seed = 5; seed <= 40; ++seed) MonkeyOverTheList(seed, 30);
}

} // namespace
} // namespace Quillmont
