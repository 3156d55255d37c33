/*
 * Plays the prize wheel through the real game and checks what each spin leaves behind: balances,
 * the spin count, finished missions, analytics, sounds and where the wheel stops. A test builds a
 * Wheel player with a chosen mission, spin count, tickets and seed, opens the window at the ring,
 * taps a button and lets game time run. The expected outcome comes from the authored pieces:
 * Balances::With adds the picked piece to the balances read before the tap, and the result is
 * compared after the window closes. Restarts and kills then show whether a prize is lost or paid
 * twice.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Data.h"
#include "engine/platform/Device.h"
#include "game/boosters/BoosterController.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/sound/AudioManager.h"
#include "game/wheel/SpinWheelController.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using SpinWheelSpace::RewardsID;
using SpinWheelSpace::RewardsType;
using SpinWheelSpace::SpinWheel;
using SpinWheelSpace::WheelPiece;

// An upper bound in these tests. Waits add a second or so, as in 8 + 1.5 + 1 = 10.5 s from the tap
// to a closed window.
constexpr double kSpinSeconds = 8;
constexpr double kSettleSeconds = 1.5; ///< From the landing until the window closes.
constexpr Vec2 kSpinButton{270, 719};  ///< The free, advert and ticket buttons share it.
constexpr Vec2 kCloseButton{501, 141};

std::vector<WheelPiece> AuthoredPieces() {
    std::vector<WheelPiece> pieces;
    for (const Data& piece : Data::Load("data/SpinWheel.json")["pieces"].Items()) pieces.emplace_back(piece);
    return pieces;
}

bool WheelShows() {
    return WindowController::IsDialogShowing(WindowType::SpinWheelPopup);
}

// Dereferences whatever the search finds, so call it only while the wheel window exists. A
// reference kept from it must not be used after the window closes or the game restarts.
SpinWheelController& Controller() {
    return *Scenes::Find<SpinWheelController>();
}

/// The three balances, as a player reads them.
struct Balances {
    int cash = 0, gems = 0, tickets = 0;
    bool operator==(const Balances&) const = default;

    static Balances Of(const Driver& play) { return {play.Cash(), play.Gems(), play.Tickets()}; }
    // Works on a copy, so the balances read before the spin stay usable for later checks. With 3
    // tickets and a SkipIt prize of 2 it gives 5. A booster changes nothing. The ticket that a
    // paid spin costs is left to the caller.
    Balances With(const WheelPiece& prize) const {
        Balances after = *this;
        if (prize.rewardType != RewardsType::Currency) return after;
        if (prize.rewardID == RewardsID::Money) after.cash += prize.Amount;
        if (prize.rewardID == RewardsID::Gem) after.gems += prize.Amount;
        if (prize.rewardID == RewardsID::SkipIt) after.tickets += prize.Amount;
        return after;
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a failed
// comparison.
void PrintTo(const Balances& balances, std::ostream* out) {
    *out << balances.cash << " cash, " << balances.gems << " gems, " << balances.tickets << " tickets";
}

// Reads the same records as PaidPrizes through Take, so a test should use one of them for a given
// stretch of play. Calling it and dropping the result marks a starting point.
std::vector<std::string> WheelEvents() {
    std::vector<std::string> events;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
        if (record.kind == "event" && record.name.ends_with("ChanceWheel")) events.push_back(record.name);
    }
    return events;
}

/// The prizes that the wheel has paid, as analytics heard of them.
std::vector<int> PaidPrizes() {
    std::vector<int> paid;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
        if (record.kind != "resource" || record.name != "Source") continue;
        // The name must be among the record's fields, since the iterator is dereferenced without a
        // check. It returns a copy of the variant, and std::get below throws if the field holds
        // another type.
        const auto field = [&](std::string_view name) {
            return std::ranges::find(record.fields, name, [](const auto& pair) { return pair.first; })->second;
        };
        if (std::get<std::string>(field("itemId")) == "ChanceWheelRewards") {
            paid.push_back(int(std::get<double>(field("amount"))));
        }
    }
    return paid;
}

/// A player at a mission, with the wheel's ring revealed, who has had that many free spins.
struct Wheel : Play {
    // The default of 3 free spins is past both guided ones, so the ring offers a ticket or an
    // advert instead. The seed makes the random pick repeatable.
    explicit Wheel(std::string mission = "End", int freeSpins = 3, int tickets = 0, uint64_t seed = 1)
        : Play({.cash = 0,
                .tickets = tickets,
                .mission = std::move(mission),
                .store = {{"FreeSpin", freeSpins}},
                .runtime = {.seed = seed}}) {
        Wait(1);
    }

    // A fatal assertion returns only from this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop their own test as well. The last wait gives the window time
    // to come up before anything is tapped.
    void Open() {
        WalkTo("prizeWheel/ring");
        ASSERT_TRUE(RunUntil(WheelShows, 3)) << "the ring opens no wheel";
        Wait(0.6);
    }
};

TEST(Wheel, TheAuthoredPiecesMakeAWheelThatTheFreeSpinsCanUse) {
    const Play play;
    const std::vector<WheelPiece> pieces = AuthoredPieces();
    EXPECT_THAT((std::vector{6, 8, 9, 10, 12}), testing::Contains(int(pieces.size())));
    // The free spins are checked by the balance they add, so their pieces must be currency. A
    // booster there would leave With nothing to count.
    for (const int free : {SpinWheel::kFirstFreePiece, SpinWheel::kSecondFreePiece}) {
        EXPECT_EQ(pieces.at(size_t(free)).rewardType, RewardsType::Currency) << "piece " << free;
    }
    for (const WheelPiece& piece : pieces) {
        const bool currency = piece.rewardID == RewardsID::Money || piece.rewardID == RewardsID::Gem ||
                              piece.rewardID == RewardsID::SkipIt;
        // Type, ID and amount must agree in both directions: a currency piece has a positive
        // amount and a booster has none. With looks at the type first and then at the ID, so a
        // mismatch would make the other tests expect the wrong balance.
        EXPECT_EQ(piece.rewardType == RewardsType::Currency, currency) << NameOf(piece.rewardID);
        EXPECT_EQ(piece.Amount > 0, currency) << NameOf(piece.rewardID);
        EXPECT_GT(piece.Chance, 0) << NameOf(piece.rewardID);
    }
}

TEST(Wheel, TheFreeSpinsLandOnTheirPiecesPayOnceAndEndTheirMissions) {
    const struct {
        MissionID mission;
        int spinsBefore;
        int piece;
        std::vector<std::string> events; ///< The second opening reports both, as it always has.
    } cases[] = {
        {MissionID::FirstChanceWheel, 0, SpinWheel::kFirstFreePiece, {"FirstChanceWheel"}},
        {MissionID::SecendChanceWheel, 1, SpinWheel::kSecondFreePiece, {"FirstChanceWheel", "SecondChanceWheel"}}};
    for (const auto& [mission, spinsBefore, piece, events] : cases) {
        SCOPED_TRACE(NameOf(mission));
        Wheel play(NameOf(mission), spinsBefore);
        const std::vector<WheelPiece> pieces = AuthoredPieces();
        // The first free spin is had at the ring; the second opens by itself, since the ring works once a visit.
        if (mission == MissionID::FirstChanceWheel) ASSERT_NO_FATAL_FAILURE(play.Open());
        // Returns at once for the first case, where Open has already seen the window. For the
        // second it allows 3 seconds for the window to come up without a walk.
        ASSERT_TRUE(play.RunUntil(WheelShows, 3));
        play.Wait(0.6);
        // During a guided spin the free button is the only choice: the player can neither pay nor
        // leave.
        for (const char* hidden : {"body/advert", "body/ticket", "close"}) {
            EXPECT_FALSE(play.Find(std::string("SpinWheelPopup/panel/") + hidden).IsActiveInHierarchy()) << hidden;
        }
        const Balances before = Balances::Of(play);
        // Drops the events recorded so far, so the check after the tap sees only what the tap
        // caused.
        WheelEvents();
        play.Tap("SpinWheelPopup/panel/body/free");
        EXPECT_EQ(WheelEvents(), events) << "a click listener added during the click ran in it";
        // The piece is settled at the tap, while the wheel has yet to turn, so it can be read here
        // without waiting for the landing.
        EXPECT_EQ(Controller().spinWheel->Picked().Index, piece);
        ASSERT_TRUE(play.RunUntil([] { return !WheelShows(); }, kSpinSeconds + kSettleSeconds + 1));
        play.Wait(0.5);
        EXPECT_EQ(Balances::Of(play), before.With(pieces.at(size_t(piece))));
        EXPECT_EQ(WheelPrize::FreeSpins(), spinsBefore + 1);
        EXPECT_EQ(PlayerprefManager::GetMissionIsDone(NameOf(mission)), 1);
        // The balance has to survive a restart unchanged. A lower one would mean that the prize
        // was not saved, a higher one that it was paid again.
        play.Restart();
        play.Wait(2);
        EXPECT_EQ(Balances::Of(play), before.With(pieces.at(size_t(piece)))) << "after a restart";
        EXPECT_FALSE(WheelShows());
    }
}

TEST(Wheel, PaidSpinsTakeOneTicketOrAnAdvertAndNothingMoreUntilTheWindowCloses) {
    // With 3 tickets the ticket button is offered, with 0 the advert button.
    for (const int tickets : {3, 0}) {
        SCOPED_TRACE(tickets);
        Wheel play("End", 3, tickets);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        const char* paid = tickets ? "SpinWheelPopup/panel/body/ticket" : "SpinWheelPopup/panel/body/advert";
        EXPECT_TRUE(play.Find(paid).IsActiveInHierarchy());
        const Balances before = Balances::Of(play);
        play.Tap(paid);
        // A ticket spins the wheel within the tap, but an advert has to play first. Picked is
        // therefore read only once HasSpun is true.
        if (!tickets) ASSERT_TRUE(play.RunUntil([] { return Controller().HasSpun(); }, 10)) << "the advert paid";
        const WheelPiece prize = Controller().spinWheel->Picked();
        Balances expected = before.With(prize);
        // Starting from 3 tickets, a prize of 2 tickets gives 3 + 2 - 1 = 4. The advert costs
        // nothing.
        expected.tickets -= tickets ? 1 : 0;
        // Where the spin buttons and the close button were, pressed all through the spin and the prize's flight.
        int presses = 0;
        // The limit of 100 rounds, each at least 0.25 s, allows 25 s or more, well past the 9.5 s
        // of spin and settling. It keeps a window that never closes from hanging the test, and the
        // check after the loop reports it.
        while (WheelShows() && presses++ < 100) {
            // Taps go to screen positions, not to named objects, so they land there whether or not
            // the buttons are still shown.
            for (const Vec2& button : {kSpinButton, kCloseButton}) play.Tap(button);
            play.Wait(0.25);
        }
        EXPECT_FALSE(WheelShows());
        play.Wait(1);
        EXPECT_EQ(Balances::Of(play), expected) << NameOf(prize.rewardID);
        // Only a currency prize raises the count, here from 3 to 4. A booster leaves it at 3.
        EXPECT_EQ(WheelPrize::FreeSpins(), prize.rewardType == RewardsType::Currency ? 4 : 3);
    }
}

TEST(Wheel, APrizeIsPaidOnceWhateverBecomesOfTheWindowOrTheGame) {
    enum class Then { Closed, Hidden, Restarted, Killed };
    const struct {
        // The times pick out phases: 0.05 is just after the tap, 3 and 5 are during the spin, and
        // 8.3, 8.5 and 9.2 fall between the landing and the closing at about 9.5.
        Then then;
        double after; ///< Seconds after the tap.
    } cases[] = {{Then::Closed, 3},
                 {Then::Closed, kSpinSeconds + 0.3},
                 {Then::Hidden, 3},
                 {Then::Hidden, kSpinSeconds + 0.3},
                 {Then::Restarted, 3},
                 {Then::Killed, 0.05},
                 {Then::Killed, 5},
                 {Then::Killed, kSpinSeconds + 0.5},
                 {Then::Killed, kSpinSeconds + 1.2}};
    for (const auto& [then, after] : cases) {
        SCOPED_TRACE(testing::Message() << int(then) << " after " << after << " s");
        Wheel play("FirstChanceWheel", 0);
        // With no free spins used, the first one lands on a fixed piece. The prize is thus known
        // beforehand and need not be read from a window that may be closed or killed.
        const WheelPiece first = AuthoredPieces().at(SpinWheel::kFirstFreePiece);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        const Balances before = Balances::Of(play);
        play.Tap("SpinWheelPopup/panel/body/free");
        play.Wait(after);
        switch (then) {
            case Then::Closed: WindowController::CloseCurrentDialog(); break;
            case Then::Hidden:
                // An advert break over it, which it outlives.
                WindowController::ShowDialogAsync(WindowType::InterstitialRewardPopup, WindowShowType::STACK);
                play.Wait(kSpinSeconds + kSettleSeconds);
                WindowController::CloseCurrentDialog();
                break;
            case Then::Restarted: play.Restart(); break;
            case Then::Killed: play.KillAndRestart(); break;
        }
        // Waits longer than a whole spin, so that a second payment arriving late would be in the
        // balance before it is compared.
        play.Wait(kSpinSeconds + kSettleSeconds + 1);
        EXPECT_FALSE(WheelShows());
        EXPECT_EQ(Balances::Of(play), before.With(first));
        EXPECT_EQ(WheelPrize::FreeSpins(), 1);
        EXPECT_EQ(PlayerprefManager::GetMissionIsDone("FirstChanceWheel"), 1);
        play.Restart();
        play.Wait(2);
        EXPECT_EQ(Balances::Of(play), before.With(first)) << "after one more restart";
    }
}

TEST(Wheel, AMonkeyAtTheWheelGetsEachPrizeOnceAndLeavesNothingOwed) {
    int spun = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Wheel play("End", 3, 2, seed);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        // Clears the records of the start and the walk, so PaidPrizes below counts only what
        // happened during the monkey's play.
        AnalyticsRecords::Take();
        Monkey(play).PlayFor(20);
        // It may have walked back in after closing the wheel unspun.
        if (WheelShows() && !Controller().HasSpun()) play.Tap(kCloseButton);
        // The monkey can stop in the middle of a spin or while the runtime is suspended. Both must
        // be over before the totals mean anything.
        EXPECT_TRUE(play.RunUntil([] { return !WheelShows() && !Runtime::Current().Suspended(); }, 20));
        play.Wait(2);
        const int spins = WheelPrize::FreeSpins() - 3;
        EXPECT_LE(spins, 1) << "the ring opens the wheel once a visit";
        spun += spins;
        const std::vector<int> paid = PaidPrizes();
        // Boosters raise neither number, so the two can be compared directly. One spin with two
        // payments, or with none, fails here.
        ASSERT_EQ(int(paid.size()), spins) << "a currency prize paid once each";
        for (const int amount : paid) {
            EXPECT_THAT(AuthoredPieces(), testing::Contains(testing::Field(&WheelPiece::Amount, amount)));
        }
        for (const RevenueType currency :
             {RevenueType::moneycurrency, RevenueType::gemcurrency, RevenueType::skipitcurrency}) {
            EXPECT_EQ(Store::GetInt("Owed_ChanceWheelRewards_" + NameOf(currency)), 0) << NameOf(currency);
        }
    }
    // A seed without a currency prize passes the checks above as 0 equal to 0. At least one of the
    // 12 must have won something, or the test would prove nothing.
    EXPECT_GT(spun, 0) << "the monkey never spun the wheel";
}

/// Degrees from the pointer, from -180 to 180.
float FromPointer(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -190 becomes 170 and 730 becomes 10.
    const float turned = std::fmod(degrees, 360.0f);
    return turned > 180 ? turned - 360 : turned < -180 ? turned + 360 : turned;
}

TEST(Wheel, ABoosterThatAKillInterruptsRunsWhenTheOfficeOpensAgainAndOnlyThen) {
    // The loop has no end condition of its own. It leaves through the return after the first
    // booster, or through the assertion at seed 40.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 40u) << "no seed lands on a booster";
        SCOPED_TRACE(seed);
        Wheel play("End", 3, 1, seed);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        play.Tap("SpinWheelPopup/panel/body/ticket");
        const WheelPiece prize = Controller().spinWheel->Picked();
        if (prize.rewardType != RewardsType::booster) continue;
        play.Wait(3);
        // Three seconds in, the wheel is still turning, so the booster has not been handed over by
        // the window and must come from what was saved.
        play.KillAndRestart();
        play.Wait(1);
        // The office's own, which a restart makes anew.
        const auto running = [&] {
            const BoosterController& boosters = *CurrentOffice().boosterController;
            return prize.rewardID == RewardsID::Skate ? boosters._IsActiveScooter : boosters._IsActivexIncome;
        };
        EXPECT_TRUE(running()) << NameOf(prize.rewardID);
        EXPECT_EQ(play.Tickets(), 0);
        EXPECT_EQ(WheelPrize::FreeSpins(), 3) << "a booster is no spin";
        const BoosterController& boosters = *CurrentOffice().boosterController;
        // Waits out the full duration and one second more. The booster must have ended by itself
        // before the next restart, or a leftover would look like a second run.
        play.Wait(float(boosters.DurationOf(prize.rewardID == RewardsID::Skate ? BoosterName::Scooter
                                                                               : BoosterName::XIncom)) +
                  1);
        ASSERT_FALSE(running());
        play.Restart();
        play.Wait(1);
        EXPECT_FALSE(running()) << "it ran twice";
        return;
    }
}

TEST(Wheel, ATurnTicksAtMostOnceForEachPiecePassedAndShakesThePhoneOnlyIfAllowed) {
    Wheel play("End", 3, 2);
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        AudioManager::SetVibrationOn(vibration);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        // Empties the sound log after the window has opened, so only ticks from the turn are
        // counted. The vibration count is never reset, hence the difference taken below.
        Audio::TakeLog();
        const int vibrations = Device::Log().vibrations;
        play.Tap("SpinWheelPopup/panel/body/ticket");
        const SpinWheel& wheel = *Controller().spinWheel;
        // For example, a turn of 3600 degrees over pieces of 45 passes 80 of them, so between 41
        // and 80 ticks are accepted.
        const float passed = std::abs(wheel.TargetAngle()) / wheel.PieceAngle();
        ASSERT_TRUE(play.RunUntil([&] { return !wheel.IsSpinning(); }, kSpinSeconds + 1));
        const auto ticks = std::ranges::count(Audio::TakeLog(), std::string("wheel_tick"));
        // Near its top speed the wheel passes more than a piece a frame, and a frame ticks once at most.
        EXPECT_GT(ticks, passed / 2);
        EXPECT_LE(ticks, passed);
        EXPECT_EQ(Device::Log().vibrations - vibrations, vibration ? ticks : 0);
        ASSERT_TRUE(play.RunUntil([] { return !WheelShows(); }, kSettleSeconds + 1));
        // The ring works once a visit, so a restart is needed before the second round can open the
        // wheel.
        play.Restart();
        play.Wait(1);
    }
}

TEST(Wheel, EverySpinStopsWithThePickedPieceUnderThePointerClearOfItsEdges) {
    Wheel play("End", 3, 10);
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_NO_FATAL_FAILURE(play.Open());
        play.Tap("SpinWheelPopup/panel/body/ticket");
        const SpinWheel& wheel = *Controller().spinWheel;
        ASSERT_TRUE(play.RunUntil([&] { return !wheel.IsSpinning(); }, kSpinSeconds + 1));
        const int picked = wheel.Picked().Index;
        const Object& piece = wheel.wheelPiecesParent->Child(size_t(picked)).Child(0);
        // The wheel's turn plus the piece's own angle on it gives where the piece ends up. Zero
        // means its middle is exactly under the pointer.
        const float off = FromPointer(wheel.wheelCircle->LocalEuler().z + piece.LocalEuler().z);
        // Allows three quarters of the half width. A piece of 45 degrees has its edge 22.5 from
        // the middle and may stop up to 16.875 away. The extra 0.01 absorbs float rounding.
        EXPECT_LE(std::abs(off), 0.75f * wheel.PieceAngle() / 2 + 0.01f) << "piece " << picked;
        play.Restart();
        play.Wait(1);
    }
}

TEST(Wheel, TheRingOpensTheWheelOnceAVisitAndSaysSoAfterAPrize) {
    Wheel play("End", 3, 5);
    ASSERT_NO_FATAL_FAILURE(play.Open());
    EXPECT_TRUE(play.Sees("Lucky Wheel"));
    play.Tap("SpinWheelPopup/panel/body/ticket");
    ASSERT_TRUE(play.RunUntil([] { return !WheelShows(); }, kSpinSeconds + kSettleSeconds + 1));
    EXPECT_TRUE(play.Sees("Come back later"));
    // Steps 4 units off the ring and returns, so the ring is entered afresh. Standing still on it
    // would not show that a second entry is refused.
    play.WalkTo(play.Find("prizeWheel/ring").Position() + Vec3(0, 0, -4));
    play.WalkTo("prizeWheel/ring");
    play.Wait(2);
    EXPECT_FALSE(WheelShows());
    play.Restart();
    play.Wait(1);
    ASSERT_NO_FATAL_FAILURE(play.Open());
}

} // namespace
} // namespace Quillmont
