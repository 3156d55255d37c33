/*
 * Plays through the leaderboard as a player would and checks the badge, rows, rank cups and
 * payouts that result. Most cases build a Board, which seeds the stored revenue and the rivals'
 * baseline, earn up to a chosen rank, then open the window and tap. The window, the balances and
 * the store are shared state, so the order of earning, opening, claiming and closing decides what
 * each check sees. Restarts in the middle of a case show what survives in the store.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/kernel/Balance.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/leaderboard/LeaderBoardController.h"
#include "game/leaderboard/RankRewardButton.h"
#include "game/missions/MissionCreator.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Serves as both the starting revenue and the stored baseline, so a rival's score is this value
// plus its initScore.
constexpr int kStarter = 1000;

struct Board : Play {
    explicit Board(Store::Entries store = {{"TotalRevenue", kStarter}, {"firstLeaderboard", kStarter}})
        : Play({.gems = 0, .tickets = 0, .store = std::move(store)}) {
        Wait(0.6);
    }

    // Needs the main screen in front; the wait lets the window settle before its rows are read.
    void Open() {
        Tap("buttons/leaderboard");
        Wait(0.6);
    }
    // Goes through Back, so it closes whichever window is on top, not necessarily the leaderboard.
    void Close() {
        Back();
        Wait(0.6);
    }
    /// Earns until the revenue is `beyond` past that of the rival who holds the rank.
    void CatchUpWith(int rank, int beyond = 0) {
        // Holds only while firstLeaderboard equals kStarter. With an initScore of 500 and beyond
        // -1 the goal is 1499, and only the difference from the present revenue is earned.
        const int goal = kStarter + LeaderBoardData::Load().rivals.at(size_t(rank - 1)).initScore + beyond;
        Balance::IncreamentCash(goal - Store::GetInt("TotalRevenue"), "test");
        Frames(3);
    }
    bool BadgeShown() const { return Find("leaderboard/badge").IsActive(); }
    // Counts cups that can be tapped now; unreached and already claimed ones are not interactable.
    static int ClaimableCups() {
        return int(std::ranges::count_if(Scenes::FindAll<RankRewardButton>(),
                                         [](const auto& cup) { return cup->btn->interactable; }));
    }
};

TEST(LeaderBoard, RivalsStartFromTheRevenueOfTheFirstOpening) {
    const std::string name = "<color=#FF0000>Ink</color> and a very long name for a firm";
    // No firstLeaderboard is stored, so the first opening has to record the current revenue,
    // 900000, as the baseline.
    Board board{{{"TotalRevenue", 900000}, {"companyName", name}, {"PlayerCompanyIcon", 99}}};
    EXPECT_FALSE(board.BadgeShown());
    board.Open();
    EXPECT_EQ(PlayerprefManager::GetFirstOpeningLeaderBoard(), 900000);
    EXPECT_EQ(board.TextOf("row1/revenue"), "1.40M");
    EXPECT_EQ(board.TextOf("row50/revenue"), "900K");
    const Text& shown = board.Find("ranking/player/name").Get<Text>();
    EXPECT_TRUE(shown.GetText().starts_with("<color=#FF0000>Ink")) << shown.GetText();
    // The markup in the name must appear as plain characters and not colour the text.
    EXPECT_FALSE(shown.Style().colorTags);
    EXPECT_FALSE(shown.Clipped());
    EXPECT_EQ(PlayerprefManager::GetRankFillerAmount(), 0);
}

TEST(LeaderBoard, AStoredNameIsShownWholeInItsRowAndOnlyIfPrintable) {
    const std::string widest(PlayerprefManager::kCompanyNameLength, 'W');
    const std::pair<std::string, std::string> storedAndShown[]{
        {widest, widest},
        {widest + std::string(1 << 20, 'W'), widest},
        {"\xFF\xFEInk\xC0\xAFwell", "Inkwell"},
        {"Ink\u202Egpj.exe", "Inkgpj.exe"},
        {"Ink\x7F\xC2\x9B\u2028\u2066well", "Inkwell"},
    };
    for (const auto& [stored, shown] : storedAndShown) {
        SCOPED_TRACE(stored.substr(0, 40));
        Board board{{{"TotalRevenue", kStarter}, {"firstLeaderboard", kStarter}, {"companyName", stored}}};
        board.Open();
        const Text& row = board.Find("ranking/player/name").Get<Text>();
        EXPECT_EQ(row.GetText(), shown);
        EXPECT_EQ(row.Layout().characterCount, DecodeUtf8(shown).size()) << "whole";
        EXPECT_EQ(Store::GetString("companyName"), shown);
        // Cleaning a name leaves one notice and an already clean name none. Every case expects its
        // own count, so nothing may carry over from the previous Board.
        EXPECT_EQ(Log::NoticeCount(), stored == shown ? 0 : 1);
    }
}

TEST(LeaderBoard, TheBadgeAndTheCupsAgreeOnEveryRank) {
    Board board;
    int cups = 0;
    for (const CupInfo& cup : LeaderBoardData::Load().cups) {
        SCOPED_TRACE(cup.cupName);
        // One short of the rival must not earn the rank; the next call adds exactly 1, and the tie
        // is enough.
        board.CatchUpWith(cup.rank, -1);
        EXPECT_FALSE(board.BadgeShown());
        board.Open();
        EXPECT_EQ(board.ClaimableCups(), 0);
        board.Close();

        board.CatchUpWith(cup.rank);
        EXPECT_TRUE(board.BadgeShown());
        board.Open();
        EXPECT_EQ(board.TextOf("ranking/player/rank"), std::to_string(cup.rank));
        // The bar fills as the rank number falls: rank 10 gives 1 - 10 / 50 = 0.8, and rank 50
        // gives 0.
        EXPECT_FLOAT_EQ(PlayerprefManager::GetRankFillerAmount(), 1 - float(cup.rank) / 50);
        EXPECT_EQ(board.ClaimableCups(), 1);
        // Claiming here matters for the next round, which expects no badge and no claimable cup
        // before its own rank is reached.
        board.Tap(cup.cupName + "/cup");
        board.Wait(3);
        EXPECT_TRUE(board.Find(cup.cupName + "/mark").IsActive());
        board.Close();
        ++cups;
    }
    EXPECT_EQ(cups, 4);
}

TEST(LeaderBoard, TheRankLabelsOfTheCupsStandApart) {
    Board board;
    board.Open();
    std::vector<Area> labels;
    for (const CupInfo& cup : LeaderBoardData::Load().cups)
        labels.push_back(*UiSystem::ScreenRectOf(board.Find(cup.cupName + "/rank")));
    // Once sorted by left edge, only neighbours need comparing. Dividing the gap by the scale
    // keeps the minimum of 8 independent of screen size.
    std::ranges::sort(labels, {}, [](const Area& label) { return label.min.x; });
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE((labels[i].min.x - labels[i - 1].max.x) / UiSystem::Scale(), 8);
}

TEST(LeaderBoard, ACupPaysOnceHoweverOftenItIsTappedAndAlsoWhenTheWindowCloses) {
    Board board;
    // Reaching the second cup's rank also earns the first, which is left unclaimed on purpose for
    // the checks after the restart.
    const CupInfo cup = LeaderBoardData::Load().cups.at(1);
    board.CatchUpWith(cup.rank);
    board.Open();
    for (int tap = 0; tap < 3; ++tap) board.Tap(cup.cupName + "/cup");
    // Closes right after the taps, so the payout has to finish without its window.
    board.Close();
    ASSERT_FALSE(WindowController::IsDialogShowing());
    board.Wait(3);
    EXPECT_EQ(board.Gems(), cup.gemReward);
    EXPECT_EQ(board.Tickets(), cup.ticketReward);
    EXPECT_FALSE(board.BadgeShown());

    board.Restart();
    board.Wait(0.6);
    EXPECT_TRUE(board.BadgeShown()) << "the first cup still waits";
    board.Open();
    EXPECT_TRUE(board.Find(cup.cupName + "/mark").IsActive());
    EXPECT_EQ(board.ClaimableCups(), 1);
}

TEST(LeaderBoard, WhatACupStillOwesAtAKillIsPaidAtTheNextStart) {
    const double beforeTheGems = 0, beforeTheTickets = 2;
    for (const double seconds : {beforeTheGems, beforeTheTickets}) {
        Board board;
        const CupInfo cup = LeaderBoardData::Load().cups.at(1);
        board.CatchUpWith(cup.rank);
        board.Open();
        board.Tap(cup.cupName + "/cup");
        board.Wait(seconds);
        // Proves that tickets are still owed at the kill; otherwise the case would pass without
        // testing the recovery. The exact totals afterwards rule out both a lost and a doubled
        // reward.
        ASSERT_LT(board.Tickets(), cup.ticketReward);
        board.KillAndRestart();
        board.Wait(0.2);
        EXPECT_EQ(board.Gems(), cup.gemReward);
        EXPECT_EQ(board.Tickets(), cup.ticketReward);
    }
}

TEST(LeaderBoard, ThePlayersRowIsPinnedToTheEdgeThatItLiesBeyond) {
    Board board;
    board.CatchUpWith(20);
    board.Open();
    WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::STACK);
    board.Wait(0.6);
    // Takes away the popup stacked on top, leaving the leaderboard open for the scrolling below.
    board.Close();
    auto& list = board.Find("ranking/list").Get<ScrollView>();
    const Object& pinned = board.Find("ranking/player");
    // The player is at rank 20: from row1 that row lies below the view, near row17 it is visible
    // and needs no pinned copy, and from row30 it lies above. Spelling out the first pair gives
    // the other braces their type.
    for (const auto& [firstRow, edge] : {std::pair("row1", "bottom"), {"row17", ""}, {"row30", "top"}}) {
        list.ScrollTo(board.Find(firstRow));
        board.Wait(0.3);
        ASSERT_EQ(pinned.IsActive(), *edge != 0) << firstRow;
        if (*edge) EXPECT_NEAR(pinned.Position().y, board.Find(std::string("ranking/") + edge).Position().y, 0.1f);
    }
}

TEST(LeaderBoard, ItsRingOpensItOnceForEachVisit) {
    Board board;
    board.WalkTo("leaderboard/ring");
    EXPECT_FALSE(WindowController::IsDialogShowing());
    ASSERT_TRUE(board.RunUntil([] { return WindowController::IsDialogShowing(WindowType::LeaderBoardPopup); }, 1));
    board.Wait(0.5);
    board.Close();
    // Still standing in the ring after closing must not open the window again; the player has to
    // walk away and return.
    board.Wait(2);
    EXPECT_FALSE(WindowController::IsDialogShowing());
    board.WalkTo({-28, 0, 0});
    board.StandIn("leaderboard/ring", 1.1);
    EXPECT_TRUE(WindowController::IsDialogShowing());
}

TEST(LeaderBoard, ItsIntroductionOpensItAndEndsTheMission) {
    // Uses Play directly, because the mission rather than a seeded revenue sets the scene.
    Play play{{.mission = "LeaderBoardOnBoarding"}};
    ASSERT_TRUE(play.RunUntil([&] { return play.Sees("Show me"); }));
    play.Wait(0.5);
    play.Tap("leaderboardOnBoard/trophy");
    play.Wait(1);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::LeaderBoardPopup));
    EXPECT_FALSE(play.Sees("Show me"));
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::LeaderBoardOnBoarding));
}

} // namespace
} // namespace Quillmont
