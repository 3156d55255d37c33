/*
 * Plays the joy room's bar game the way a player does: a visit opens the spot, walking onto it
 * starts a game, and taps fire bullets at a row of glasses. The BarGame fixture starts a Play that
 * owns the bar and wraps those steps, while its static accessors look up the live game in the
 * scene. The order is fixed: StartVisit, then EnterSpot, then ShootAt, with LeaveSpot before the
 * spot is entered again. Tests check the outcome through the game's state, its reports and the
 * cash, and a BackToWorkEvent stands for a visit cut short.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/motion/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoomCast.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/minigame/BarMinigame.h"
#include "game/minigame/MinigameBar.h"
#include "game/missions/MissionCreator.h"
#include "game/player/PlayerMovementController.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Heard.h"
#include "support/Payments.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

constexpr Vec2 kAnywhere{270, 640};  ///< A tap on the game, clear of every button.
constexpr double kTurnSeconds = 3.4; ///< A bullet's load, pull-back and flight, with a little to spare.
constexpr const char* kClaim = "joyRoom/minigame/screen/reward/card/claim";

// Its static members find the game anew at each call, so they need a running Play but no reference
// kept across a restart.
struct BarGame : Play {
    explicit BarGame(PlayOptions options = {}) : Play(WithTheBar(std::move(options))) {
        Wait(1.5);
        // The boss's call to the joy room comes with the mood's mission; these games go there on their own.
        if (WindowController::IsDialogShowing(WindowType::BossOnboardPopUp)) {
            Back();
            Wait(0.6);
        }
        // Read after the wait above, once the scene stands. A shot at this x passes 0.45 beside
        // the first glass, so tests use it for a sure miss.
        aside = GlassX(0) - 0.45f;
    }

    /// A game whose joy room has its bar, and whose lifetime revenue is 12,345.
    static PlayOptions WithTheBar(PlayOptions options) {
        // The bar is added to what the caller owns, but the three store values replace the
        // caller's. The revenue fixes the gifts that later tests expect: 12345 / 100 gives 123 and
        // 12345 / 50 gives 246, both rounded down.
        options.owned.push_back("bar");
        options.store["TotalRevenue"] = 12345;
        options.store["CurrentBarListID"] = "bar";
        options.store["UnlockJoyRoomPartOne"] = 1;
        return options;
    }

    static BarMinigameManager& Game() { return *Scenes::Find<BarMinigameManager>(); }
    static MinigameBar& Screen() { return *Game().minigameBar; }
    static MissionCreator& Missions() { return *MissionCreator::Instance(); }
    static bool InControl() { return CurrentOffice().player->canControllByUser; }

    /// Sends the staff off, which opens the spot, and walks the player onto it.
    void StartVisit() {
        // The event is only scheduled here; the two frames let the simulation deliver it and the
        // zone react before the test looks.
        Simulation::Schedule<GoJoyroomEvent>();
        Frames(2);
    }
    void EnterSpot() {
        WalkTo("joyRoom/minigame/stage/spot");
        Frames(2);
    }
    // The next EnterSpot has to walk in from outside, so tests step off the spot before they start
    // another game.
    void LeaveSpot() { WalkTo(Game().zone->Self().Position() + Vec3(0, 0, -3.5f)); }
    /// Waits for the next bullet, then taps as the aim passes that x.
    void ShootAt(float x) {
        // A tap before the bullet is in place is ignored, hence the 1.1 seconds.
        Wait(1.1);
        // Steps one frame at a time until the aim is within 0.08 of x. The limit of 600 frames
        // keeps a still aim from hanging the test; the tap then follows wherever the aim is.
        for (int frame = 0; frame < 600 && std::abs(Game().aim->Position().x - x) > 0.08f; ++frame) Frames(1);
        Tap(kAnywhere);
        // With the 1.1 seconds above, a shot takes kTurnSeconds besides the time spent aiming: 2.3
        // seconds are left for it to land and be counted.
        Wait(kTurnSeconds - 1.1);
    }
    static float GlassX(int index) { return Game().bottleParent->Child(size_t(index)).Position().x; }
    float aside = 0; ///< Past the end glass, where the aim turns.
    /// How many glasses stand where they were put.
    static int GlassesOnTheShelf() {
        // A smashed glass is inactive, and a fallen one lies more than 0.2 below the first child,
        // whose height is the measure for the row.
        int standing = 0;
        for (const Object* glass : Game().bottleParent->Children()) {
            if (glass->IsActive() && glass->Position().y > Game().bottleParent->Children()[0]->Position().y - 0.2f)
                ++standing;
        }
        return standing;
    }
    static int Count(const Reports& reports, std::string_view event) {
        return int(std::ranges::count(reports.events, event));
    }
};

// Neither gift needs a game to be played: both follow from the revenue in the store, and the
// screen shows the same numbers.
TEST(BarGame, TheGiftsAreOneAndTwoHundredthsOfTheLifetimeRevenue) {
    BarGame play;
    EXPECT_EQ(BarGame::Game().GetFirstReward(), 123);
    EXPECT_EQ(BarGame::Game().GetSecendReward(), 246);
    EXPECT_EQ(BarGame::Screen().gift1->GetText(), "123");
    EXPECT_EQ(BarGame::Screen().gift2->GetText(), "246");
}

TEST(BarGame, TheSpotOpensWithAVisitAndAGameTakesThePlayerAndPausesTheVisit) {
    BarGame play({.mission = "OnBoardMood"});
    const Heard<MinigameBarEvent> heard;
    play.EnterSpot();
    EXPECT_FALSE(BarGame::Game().Playing()) << "the spot is shut outside a visit";
    play.LeaveSpot();

    play.StartVisit();
    EXPECT_TRUE(BarGame::Game().zone->IsOpen());
    // The mission moves on from the mood to the bar's introduction a while after the visit starts,
    // not within the two frames of StartVisit.
    play.Wait(3);
    EXPECT_TRUE(BarGame::Missions().IsCurrent(MissionID::OnBoardMinigameBar));
    play.EnterSpot();
    ASSERT_TRUE(BarGame::Game().Playing());
    EXPECT_FALSE(BarGame::InControl());
    EXPECT_TRUE(BarGame::Game().cam->IsActive());
    EXPECT_TRUE(BarGame::Game().tapToPlay->IsActive());
    EXPECT_EQ(PlayerprefManager::GetBarMinigameCount(), 1);
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_TRUE(heard.messages[0].start);

    // The workers come back: the game is put away and the player walks again.
    Simulation::Schedule<BackToWorkEvent>();
    play.Frames(2);
    EXPECT_FALSE(BarGame::Game().Playing());
    EXPECT_TRUE(BarGame::InControl());
    EXPECT_FALSE(BarGame::Game().cam->IsActive());
    EXPECT_FALSE(BarGame::Game().tapToPlay->IsActive()) << "no shot was fired, yet the hint goes with the game";
    ASSERT_EQ(heard.messages.size(), 2u);
    EXPECT_FALSE(heard.messages[1].start);
    EXPECT_TRUE(BarGame::Game().zone->IsOpen()) << "before a game has been played out, the spot stays open";

    // A game played to its end passes the introduction, and the spot closes with the next visit's end.
    play.LeaveSpot();
    // Every shot of this game goes aside, so it runs until the bullets are spent. Losing is enough
    // to pass the introduction.
    play.EnterSpot();
    while (BarGame::Game().Playing()) play.ShootAt(play.aside);
    EXPECT_TRUE(BarGame::Missions().IsDone(MissionID::OnBoardMinigameBar));
    Simulation::Schedule<BackToWorkEvent>();
    play.Frames(2);
    EXPECT_FALSE(BarGame::Game().zone->IsOpen());
}

// The game's camera looks past the waiter: his words, which would fill the screen in front of the glasses, are kept
// out of sight while it is played, whether he first speaks then or before.
TEST(BarGame, TheWaitersWordsStayOutOfSightWhileItIsPlayed) {
    BarGame play({.mission = "OnBoardMinigameBar"});
    Dialoge& words = play.Find("joyRoom/cast/waiter/speech").Get<Dialoge>();
    play.StartVisit();
    // The first round leaves the words showing, so the second one can start a game with them
    // already up, which covers the case of speech before play.
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        play.EnterSpot();
        ASSERT_TRUE(BarGame::Game().Playing());
        words.ShowDialog(true);
        play.Frames(2);
        EXPECT_TRUE(words.Self().IsActive());
        // The speech itself stays active and just its face is hidden. That lets the words come
        // back after the game without another ShowDialog.
        EXPECT_FALSE(words.face->IsActiveInHierarchy());
        Simulation::Schedule<BackToWorkEvent>();
        play.Frames(2);
        ASSERT_FALSE(BarGame::Game().Playing());
        EXPECT_TRUE(words.face->IsActiveInHierarchy());
        play.LeaveSpot();
        play.StartVisit();
    }
}

/// The drawn figures whose middle shows in the picture nearer to the game's camera than the shelf of glasses.
std::vector<std::string> FiguresInFrontOfTheGlasses() {
    std::vector<std::string> found;
    const Camera& camera = *Camera::Main();
    const float shelf = camera.WorldToScreen(BarGame::Game().bottleParent->Child(0).Position()).z;
    const Vec2 screen(Display::Size());
    for (const Ref<Animator>& figure : Scenes::FindAll<Animator>()) {
        for (const Ref<MeshRenderer>& part : figure->Self().FindAllInChildren<MeshRenderer>()) {
            const Bounds box = part->WorldBounds();
            if (!part->IsEnabled() || box.Empty()) continue;
            const Vec3 at = camera.WorldToScreen(box.Center());
            // A z of 0 or less is behind the camera, and one beyond the shelf hides no glass. The
            // break below names a figure once, however many of its parts are in the way.
            if (at.z > 0 && at.z < shelf && at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y) {
                found.push_back(figure->Self().Path());
                break;
            }
        }
    }
    return found;
}

TEST(BarGame, NobodyStandsBetweenItsCameraAndTheGlassesWhileItIsPlayed) {
    BarGame play;
    play.StartVisit();
    // The guests take the stools and the waiter goes about his rounds.
    play.Wait(8);
    const auto drawnParts = [](const Object& figure) {
        return figure.FindAllInChildren<MeshRenderer>().size() -
               std::ranges::count_if(figure.FindAllInChildren<MeshRenderer>(),
                                     [](const Ref<MeshRenderer>& part) { return !part->IsEnabled(); });
    };
    Object& player = CurrentOffice().player->Self();
    // Counted before the first game, as the number of enabled parts that must be back after each
    // one.
    const size_t playerParts = drawnParts(player);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        play.EnterSpot();
        ASSERT_TRUE(BarGame::Game().Playing());
        for (int look = 0; look < 6; ++look) {
            play.Wait(1.5);
            // The paths are joined into one string so that a failure names the figures in the way.
            EXPECT_EQ(fmt::format("{}", fmt::join(FiguresInFrontOfTheGlasses(), ", ")), "");
        }
        Simulation::Schedule<BackToWorkEvent>();
        play.Frames(2);
        ASSERT_FALSE(BarGame::Game().Playing());
        EXPECT_EQ(drawnParts(player), playerParts) << "the player is drawn again once the game ends";
        play.LeaveSpot();
        play.StartVisit();
        play.Wait(4);
    }
}

TEST(BarGame, AStartAtItsIntroductionPassesIt) {
    // Nothing is played here: starting with this mission is itself enough to have it done.
    BarGame play({.mission = "OnBoardMinigameBar"});
    EXPECT_TRUE(BarGame::Missions().IsDone(MissionID::OnBoardMinigameBar));
}

TEST(BarGame, ATapBeforeTheBulletWaitsFiresNothing) {
    BarGame play;
    play.StartVisit();
    play.EnterSpot();
    ASSERT_TRUE(BarGame::Game().Playing());
    // Comes two frames after the game starts, too early for the bullet. The full turn waited next
    // would be long enough for a shot to be counted, had one been fired.
    play.Tap(kAnywhere);
    play.Wait(kTurnSeconds);
    EXPECT_EQ(BarGame::Game().UsedBullets(), 0);
    EXPECT_TRUE(BarGame::Game()._bullet->Self().IsActive()) << "the first bullet waits for its tap";
    EXPECT_TRUE(BarGame::Game().tapToPlay->IsActive());
}

TEST(BarGame, APressOnAButtonOfTheHudFiresNothing) {
    BarGame play;
    play.StartVisit();
    play.EnterSpot();
    // By now the bullet is ready, so it is the button under the tap, and not the timing, that
    // keeps it from firing.
    play.Wait(1.1);
    play.Tap("buttons/more/custom");
    play.Wait(kTurnSeconds);
    EXPECT_EQ(BarGame::Game().UsedBullets(), 0);
}

TEST(BarGame, AShotStillInTheAirWhenTheGameIsPutAwayCountsInNoLaterGame) {
    BarGame play;
    play.StartVisit();
    play.EnterSpot();
    play.Wait(1.1);
    play.Tap(kAnywhere);
    // Half a second after the tap the shot is still under way, as it needs up to 2.3 seconds. The
    // 2.5 seconds waited in the next game outlast what is left of it.
    play.Wait(0.5);
    Simulation::Schedule<BackToWorkEvent>();
    play.Frames(2);
    play.LeaveSpot();
    play.StartVisit();
    play.EnterSpot();
    ASSERT_TRUE(BarGame::Game().Playing());
    play.Wait(2.5);
    EXPECT_EQ(BarGame::Game().UsedBullets(), 0);
    EXPECT_EQ(BarGame::Screen().bullet[0]->sprite, BarGame::Screen().bulletSp[0]);
}

TEST(BarGame, TheEndIsReportedOnceAlsoWhenAGlassBreaksAsTheLastShotIsCounted) {
    BarGame play;
    const Reports reports;
    play.StartVisit();
    play.EnterSpot();
    BarMinigameManager& game = BarGame::Game();
    // Breaking the last glass ends the game by itself, so the call below asks for the end a second
    // time. The first gift must go unreported although its three glasses were passed on the way.
    for (int i = 0; i < game.glassCount; ++i) game.Break(kZero);
    game.CheckEndGame(); // as a shot's timed end would, within the popup's delay
    play.Wait(0.6);
    EXPECT_EQ(BarGame::Count(reports, "GetMinigameSecondReward_BottleGame"), 1);
    EXPECT_EQ(BarGame::Count(reports, "GetMinigameFirstReward_BottleGame"), 0);
    EXPECT_TRUE(BarGame::Screen().RewardShown());
    EXPECT_EQ(BarGame::Screen().rewardAmount, 246);
}

TEST(BarGame, AGameEndsWithTheGiftThatItsBrokenGlassesEarn) {
    struct Case {
        int hits;
        int paid;
        const char* report;
        int shots; ///< That the game lasts.
    };
    // Two broken glasses earn nothing, three earn the first gift and all six the second. The first
    // two games use up their 8 bullets, while the third ends after 6 shots because no glass is
    // left.
    for (const Case& c :
         {Case{2, 0, "EndMinigameWithoutReward_BottleGame", 8}, Case{3, 123, "GetMinigameFirstReward_BottleGame", 8},
          Case{6, 246, "GetMinigameSecondReward_BottleGame", 6}}) {
        SCOPED_TRACE(c.hits);
        BarGame play({.cash = 0});
        const Reports reports;
        play.StartVisit();
        play.EnterSpot();
        BarMinigameManager& game = BarGame::Game();
        int shots = 0;
        for (; game.Playing() && !game.showEndPopup; ++shots) {
            // The first shots take the glasses in order, one each, and the rest go aside. With 3
            // hits, shots 0 to 2 break glasses 0 to 2 and shots 3 to 7 miss.
            play.ShootAt(shots < c.hits ? BarGame::GlassX(shots) : play.aside);
            if (shots < c.hits) EXPECT_EQ(game.BrokenGlasses(), shots + 1);
        }
        EXPECT_EQ(shots, c.shots);
        play.Wait(0.6);
        if (c.paid > 0) {
            ASSERT_TRUE(BarGame::Screen().RewardShown());
            play.Tap(kClaim);
            // The second tap must pay nothing: the game began with no cash, so the balance below
            // is exactly one gift.
            play.Tap(kClaim);
            play.Wait(1.2);
        }
        EXPECT_EQ(play.Cash(), c.paid);
        EXPECT_EQ(BarGame::Count(reports, c.report), 1);
        EXPECT_EQ(BarGame::Count(reports, "EndMinigame_BottleGame"), 1);
        EXPECT_FALSE(game.Playing());
        EXPECT_FALSE(BarGame::Screen().RewardShown());
        EXPECT_TRUE(BarGame::InControl());
        // The glasses and the bullet icons are put back a moment after the end, ready for the next
        // game.
        play.Wait(1.2);
        EXPECT_EQ(BarGame::GlassesOnTheShelf(), game.glassCount);
        for (const Ref<Image>& bullet : BarGame::Screen().bullet) {
            EXPECT_EQ(bullet->sprite, BarGame::Screen().bulletSp[0]);
        }
    }
}

TEST(BarGame, GlassesRestOnTheShelfWhileNobodyPlays) {
    BarGame play;
    play.Wait(30);
    EXPECT_EQ(BarGame::GlassesOnTheShelf(), BarGame::Game().glassCount);
    EXPECT_EQ(BarGame::Game().BrokenGlasses(), 0);
}

TEST(BarGame, AHitGlassFallsAndSmashesAndTheGameCanBePlayedAgainWithinAVisit) {
    BarGame play;
    play.StartVisit();
    play.EnterSpot();
    // Drops the sounds logged so far, so the count below holds this shot's smash alone.
    Audio::TakeLog();
    play.ShootAt(BarGame::GlassX(3));
    EXPECT_EQ(BarGame::Game().BrokenGlasses(), 1);
    EXPECT_FALSE(BarGame::Game().bottleParent->Child(3).IsActive());
    EXPECT_EQ(std::ranges::count_if(Audio::TakeLog(),
                                    [](const std::string& clip) { return clip.starts_with("glass_smash_"); }),
              1);
    EXPECT_EQ(BarGame::Screen().barProgress->Fill(), 1.0f / 6);
    EXPECT_EQ(BarGame::Game().particleList.size(), 1u);

    while (BarGame::Game().Playing()) play.ShootAt(play.aside);
    play.Wait(1.2);
    EXPECT_EQ(BarGame::GlassesOnTheShelf(), BarGame::Game().glassCount);
    // No new StartVisit here: the spot is still open, and stepping off and on again is enough for
    // a second game.
    play.LeaveSpot();
    play.EnterSpot();
    EXPECT_TRUE(BarGame::Game().Playing());
    EXPECT_EQ(PlayerprefManager::GetBarMinigameCount(), 2);
    play.ShootAt(BarGame::GlassX(2));
    // This is the second smash, yet the list still holds one effect, since the first had finished
    // and could be reused.
    EXPECT_EQ(BarGame::Game().particleList.size(), 1u) << "a finished break effect is used again";
}

TEST(BarGame, AMonkeyAtTheBarIsPaidEachGiftOnce) {
    int games = 0, paid = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        BarGame play({.runtime = {.seed = seed}});
        const Reports reports;
        AnalyticsRecords::Take();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        play.Find("buttons/daily").Hide(); // and the calendar shuts by its own buttons only.
        Monkey monkey(play);
        play.StartVisit();
        for (int round = 0; round < 6; ++round) {
            while (WindowController::IsDialogShowing()) play.Back();
            // A game may have ended, or never begun, since the last round; the monkey is put back
            // so that its ten seconds are spent at the bar.
            if (!BarGame::Game().Playing()) play.EnterSpot();
            monkey.PlayFor(10);
        }
        while (WindowController::IsDialogShowing()) play.Back();
        play.Wait(2);
        // A gift left on the screen is claimed by a player who comes after the monkey, twice over.
        if (BarGame::Screen().RewardShown() && BarGame::Screen().claimBtn->interactable) {
            play.Tap(kClaim);
            play.Tap(kClaim);
            play.Wait(1.2);
        }
        // The reports tell what should have been paid: one first gift and two second ones make 123
        // + 492 = 615. A gift paid twice or lost makes the sums differ.
        const int shown = BarGame::Count(reports, "GetMinigameFirstReward_BottleGame") * 123 +
                          BarGame::Count(reports, "GetMinigameSecondReward_BottleGame") * 246;
        const int claimed = PaidUnder("Source", "minigameReward_BottleGame")["moneycurrency"];
        EXPECT_EQ(claimed, shown);
        EXPECT_EQ(PlayerprefManager::GetBarMinigameCount(), BarGame::Count(reports, "StartMinigame_BottleGame"));
        if (!BarGame::Game().Playing()) EXPECT_TRUE(BarGame::InControl());
        games += PlayerprefManager::GetBarMinigameCount();
        paid += claimed;
    }
    // The totals over the 12 seeds guard against a test that passes because nothing happened: more
    // than one game per seed on average, and at least one gift.
    EXPECT_GT(games, 12) << "the monkey hardly played";
    EXPECT_GT(paid, 0) << "the monkey never claimed a gift";
}

} // namespace
} // namespace Quillmont
