// The book store's search game: its spot, its window, its countdown and its one payment.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/minigame/FindItems.h"
#include "packages/windows/WindowController.h"
#include "support/Heard.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using namespace Office2Minigame;

// The rest test sends the player here between visits, so that its next Start() has to walk onto
// the spot afresh instead of already standing on it.
constexpr Vec3 kAside{-10, 0, 0.2f};

// Starts with no cash, so that Cash() after a claim is the prize itself with nothing to subtract.
// The half second lets the scene settle before the first walk.
struct Search : Play {
    Search() : Play({.cash = 0, .owned = {"scienceShelves"}, .scene = "Office2"}) { Wait(0.5); }

    static bool Open() { return WindowController::IsDialogShowing(WindowType::Office2MinigamePopup); }
    static MiniGameManager& Game() { return *Scenes::Find<MiniGameManager>(); }
    /// Walks onto the spot and waits for the window's card to have grown.
    bool Start() {
        WalkTo(Find("searchGame/spot").Position());
        if (!RunUntil(Open, 2)) return false;
        Wait(0.5);
        return true;
    }
    // Taps the first entry of inGameItems that still holds an item, then waits for the game to
    // take it out, so that the next round finds another one. Ask for no more items than are left:
    // the search result is dereferenced unchecked. This overload would hide the lookup by path,
    // hence the using-declaration below it.
    void Find(int items) {
        for (int i = 0; i < items; ++i) {
            const auto found = std::ranges::find_if(Game().inGameItems, [](const auto& item) { return bool(item); });
            Tap((*found)->Self().Path());
            Wait(0.3);
        }
    }
    using Play::Find;
};

TEST(SearchGame, EveryItemFoundEndsTheGameAtOnceAndTheClaimPaysOnceAndCloses) {
    Search play;
    // Both listeners are made before Start(), or the start message would have gone by unheard.
    Heard<Office2MinigameStart> started;
    Heard<Office2MinigameEnd> ended;
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(started.messages.size(), 1u);
    MiniGameManager& game = Search::Game();
    const int kinds = int(game.items.size());
    ASSERT_EQ(int(game.inGameItems.size()), kinds * game.itemAmount);
    EXPECT_FALSE(game.rewardPopup->IsActive());

    play.Back();
    play.Wait(0.5);
    EXPECT_TRUE(Search::Open()) << "the back key does not close the game";
    // One short of the full set, so the game has to go on. Each item found adds kPointsPerItem and
    // fills one row of the list, which the score and the ticks below both confirm.
    play.Find(kinds - 1);
    EXPECT_FALSE(game.gameEnd);
    EXPECT_EQ(game.PointsText->GetText(), fmt::format("Points: {}", (kinds - 1) * MiniGameManager::kPointsPerItem));
    int ticked = 0;
    for (const auto& row : game.itemUIs) ticked += row->full ? 1 : 0;
    EXPECT_EQ(ticked, kinds - 1);
    play.Find(1);
    const int points = kinds * MiniGameManager::kPointsPerItem;
    ASSERT_TRUE(game.gameEnd);
    ASSERT_EQ(ended.messages.size(), 1u);
    EXPECT_EQ(ended.messages[0].score, points);
    EXPECT_TRUE(game.rewardPopup->IsActive());
    // The countdown shows whole seconds, so if it still ran, two seconds of waiting would change
    // this text.
    const std::string shown = game.remainingTimeText->GetText();
    play.Wait(2);
    EXPECT_EQ(game.remainingTimeText->GetText(), shown) << "the countdown stopped";

    // The second tap follows at once, while the window is on its way out, and must not pay a
    // second time.
    play.Tap(game.claimBtn->Self().Path());
    play.Tap(game.claimBtn->Self().Path());
    ASSERT_TRUE(play.RunUntil([] { return !Search::Open(); }, 3));
    EXPECT_EQ(play.Cash(), points);
    EXPECT_EQ(ended.messages.size(), 1u);
    // A prize still noted as owed would be paid again on this start and raise the cash above the
    // points.
    play.Restart();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), points) << "paid once";
}

TEST(SearchGame, TapsAfterTheTimeRunsOutScoreNothingAndTheClaimPaysWhatIsShown) {
    Search play;
    ASSERT_TRUE(play.Start());
    MiniGameManager& game = Search::Game();
    play.Find(2);
    // Stops between two whole seconds: with 9.1 to 9.2 seconds left, rounding up gives 10 where
    // rounding to the nearest would give 9. The lower bound on the next line proves that the wait
    // did not run far past that point.
    ASSERT_TRUE(play.RunUntil([&] { return game.timerSlider->Value() <= 9.2f; }, float(game.gameLenght)));
    EXPECT_GT(game.timerSlider->Value(), 9.1f);
    EXPECT_EQ(game.remainingTimeText->GetText(), "Remaining Time: 10") << "it rounds up";
    ASSERT_TRUE(play.RunUntil([&] { return game.gameEnd; }, 12));
    // Two items at 200 points each.
    EXPECT_EQ(game.rewardAmount->GetText(), "400");

    // The board still shows the items not found; tapping them now would pay more than the panel says.
    play.Find(2);
    EXPECT_EQ(game.points, 400);
    play.Tap(game.claimBtn->Self().Path());
    ASSERT_TRUE(play.RunUntil([] { return !Search::Open(); }, 3));
    EXPECT_EQ(play.Cash(), 400);
}

TEST(SearchGame, TheSpotRestsTwentySecondsAfterOpening) {
    Search play;
    ASSERT_TRUE(play.Start());
    // Ends the round directly with nothing found, since this test is about the spot and not about
    // the score.
    Search::Game().EndGame();
    play.Tap(Search::Game().claimBtn->Self().Path());
    ASSERT_TRUE(play.RunUntil([] { return !Search::Open(); }, 3));
    play.WalkTo(kAside);
    EXPECT_TRUE(play.Find("searchGame/spot/resting").IsActive());
    ASSERT_FALSE(play.Start()) << "resting";
    // He has to leave again, because the failed Start() left him standing on the spot. The rest
    // began before this point, so waiting its full length from here surely outlasts it.
    play.WalkTo(kAside);
    play.Wait(MinigameStartZone::kRestSeconds);
    EXPECT_TRUE(play.Find("searchGame/spot/open").IsActive());
    EXPECT_TRUE(play.Start());
}

TEST(SearchGame, AQuitBeforeOrDuringTheClaimLosesNothingAndPaysOnce) {
    for (const bool duringClaim : {false, true}) {
        Search play;
        ASSERT_TRUE(play.Start());
        play.Find(3);
        Search::Game().EndGame();
        // A single frame passes between the end of the game and the kill, so the prize has to be
        // noted as owed as soon as the game ends, not when it is claimed.
        play.Frames(1);
        if (duringClaim) {
            play.Tap(Search::Game().claimBtn->Self().Path());
            // Half a second into the claim the window may still be closing, so the kill lands
            // around the moment of payment.
            play.Wait(0.5);
        }
        play.KillAndRestart();
        play.Wait(1);
        // Three items at 200 points make 600, whether or not the claim was tapped.
        EXPECT_EQ(play.Cash(), 600) << "owed from the end, paid when the store opens again; claim tapped "
                                    << duringClaim;
        // A second start shows that the debt was cleared when it was paid; otherwise the cash
        // would reach 1200.
        play.Restart();
        play.Wait(1);
        EXPECT_EQ(play.Cash(), 600);
    }
}

} // namespace
} // namespace Quillmont
