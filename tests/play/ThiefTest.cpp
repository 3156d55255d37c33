/*
 * Plays the thief's visits through his states, from hidden through sneaking and stealing to
 * running, then a fight or a knock-down by the guard, and back to hidden. To bring him, a test
 * stocks a shelf, moves the day's clock on by his interval and waits for a state by name. The
 * helpers look up the thief, his manager and the shelves anew at each call, so they can be used
 * across a restart, but they need a Play in Office2. Further tests hire the guard and watch long
 * runs for a thief who gets stuck or leaves objects behind.
 */
#include "content/templates/Items.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Template.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/Thief.h"
#include "game/day/DayController.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/TokenHolder.h"
#include "game/stacks/TokenZones.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Bot.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using S = ThiefAiState;

const std::vector<std::string> kWholeStore{"cashierCounterOff2", "scienceShelves", "magicShelves",
                                           "musicShelves",       "comicShelves",   "vendingOff2"};

// Starts without cash, so any cash seen later was gained during the test. There is no guard unless
// the list passed in names sumoOff2.
PlayOptions Store(std::vector<std::string> owned = {"cashierCounterOff2", "scienceShelves"}) {
    return {.cash = 0, .owned = std::move(owned), .scene = "Office2"};
}

ThiefBrain& Thief() {
    return *Scenes::Find<ThiefBrain>();
}

ThiefManager& Manager() {
    return *Simulation::GetModel<Office2Model>().thiefManager;
}

// Fills the first shelf up with books of its own genre; one that is partly stocked is only topped
// up. At least one shelf must be owned, as the list's first entry is used directly.
void StockOneShelf() {
    BookShelf& shelf = *Simulation::GetModel<Office2Model>().shelfList.front();
    const BookTypeOffice1 genre = shelf._bookHolder->type;
    while (shelf._bookHolder->Room() > 0)
        shelf._bookHolder->Push(
            Instantiate({"book", [genre](Object& root) { BuildBook(root, genre); }}).Get<BookInstance>());
}

// Moves the clock without playing the time between, so nothing else in the store gets to act
// meanwhile. Both forms of the time must change together: 12.7 seconds plus 60 gives 72.7 in the
// one and 72 in the other. The two frames let the game see it.
void PassPlayTime(Play& play, int seconds) {
    DayTimeData& day = *DayController::instance()->_dayTimeData;
    day.PlayTimeCurrentDec += float(seconds);
    day.PlayTimeCurrent = int(day.PlayTimeCurrentDec);
    play.Frames(2);
}

int TotalBooks() {
    int books = 0;
    for (const Ref<BookShelf>& shelf : Simulation::GetModel<Office2Model>().shelfList)
        books += shelf->_bookHolder->Count();
    return books;
}

// Measures only along the floor, so the height of a shelf or pile does not count. A point 0.8 away
// from the nearest floor passes for a reach of 1, and one for which no floor is found fails.
bool OnWalkableFloor(const Vec3& point, float within) {
    const std::optional<Vec3> nearest = NavMesh::Current().Nearest(point, 50);
    return nearest && Distance(Flat(*nearest), Flat(point)) <= within;
}

TEST(Thief, ComesOnlyOnceThereIsSomethingToStealAndNotBeforeHisInterval) {
    Play play{Store()};
    ASSERT_EQ(Thief().currentStateName, S::Hidden);
    // The interval is well past, so only the lack of anything to take can keep him hidden.
    PassPlayTime(play, Manager().thiefSecondsInterval + 5);
    play.Wait(1);
    EXPECT_EQ(Thief().currentStateName, S::Hidden) << "no book and no cash anywhere";
    StockOneShelf();
    // Half of his searches look at the shelves.
    EXPECT_TRUE(play.RunUntil([] { return Thief().currentStateName != S::Hidden; }, 1));
    // The visit is stamped with the clock's whole second, and the next interval is measured from
    // that.
    EXPECT_EQ(Manager().lastThiefTimeInSeconds, DayController::instance()->GetDayTimeData().PlayTimeCurrent);
}

TEST(Thief, NeverComesForThePileHeDroppedHimself) {
    Play play{Store()};
    // Drops a pile without a visit, so it is the only thing in the store he could go for.
    Thief().GiveToken();
    play.Frames(2);
    const Ref<TokenPrintedZone> loot = Scenes::Find<TokenPrintedZone>();
    // The pile must hold tokens, or his staying away would prove nothing about whose pile it is.
    ASSERT_TRUE(loot && loot->_tokenHolder->HasToken());
    const int tokens = loot->_tokenHolder->TokensCount();
    PassPlayTime(play, Manager().thiefSecondsInterval + 5);
    play.Wait(2);
    EXPECT_EQ(Thief().currentStateName, S::Hidden) << "his own loot is no target";
    EXPECT_EQ(loot->_tokenHolder->TokensCount(), tokens);
}

TEST(Thief, SneaksStealsOneItemAndGetsAwayWhenNobodyStopsHim) {
    Play play{Store()};
    StockOneShelf();
    const int before = TotalBooks();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    // Each wait begins where the last one ended, so the states have to come in this order.
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Steal; }, 60));
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Run; }, 10));
    EXPECT_EQ(TotalBooks(), before - 1) << "one book went into his bag";
    EXPECT_TRUE(Thief().stolenBagObject->IsActiveInHierarchy());
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Hidden; }, 60)) << "he never sticks";
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
}

TEST(Thief, TouchedOnTheRunHeIsFoughtOffAndDropsAPileWhileTheFightAloneHoldsThePlayer) {
    Play play{Store()};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Run; }, 60));
    Object& player = CurrentOffice().player->Self();
    // Kept as a copy, because the fight moves both of them and the player must come back to this
    // spot.
    const Vec3 before = Thief().Self().Position();
    player.SetPosition(before);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Fight; }, 1));
    play.Frames(2);
    EXPECT_FALSE(CurrentOffice().player->canControllByUser) << "the fight holds him";
    // The player is put below the floor for as long as the fight lasts, then returned.
    EXPECT_LT(player.Position().y, -5) << "out of the way of the fight";
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Scared; }, 4));
    play.Frames(2);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_NEAR(Distance(player.Position(), before), 0, 0.5f) << "back where he was";
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Hidden; }, 4));
    const Ref<TokenPrintedZone> loot = Scenes::Find<TokenPrintedZone>();
    ASSERT_TRUE(loot) << "he drops what he took";
    const int cash = play.Cash();
    // The pile is addressed by its own path in the scene, as its place depends on where he dropped
    // it.
    play.StandIn(loot->Self().Path(), 2);
    EXPECT_GT(play.Cash(), cash);
    play.Wait(1);
    EXPECT_FALSE(Scenes::Find<TokenPrintedZone>()) << "the pile goes once it is collected";
}

TEST(Thief, AKillDuringTheFightRestartsWithThePlayerFreeAndTheThiefAway) {
    Play play{Store()};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Run; }, 60));
    CurrentOffice().player->Self().SetPosition(Thief().Self().Position());
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Fight; }, 1));
    play.Frames(2);
    // Read before the kill: the same value afterwards means that the restart does not grant him a
    // new visit at once.
    const int visit = Manager().lastThiefTimeInSeconds;
    play.KillAndRestart();
    play.Wait(1);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_GT(CurrentOffice().player->Self().Position().y, -1) << "on the floor, not where the fight hid him";
    EXPECT_EQ(Thief().currentStateName, S::Hidden);
    EXPECT_EQ(Manager().lastThiefTimeInSeconds, visit) << "the visit is spent";
}

TEST(Thief, ARefusedFightLeavesThePlayerFree) {
    Play play{Store()};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Run; }, 60));
    // Caught already this visit: the change to a fight is refused.
    Thief().isCaught = true;
    CurrentOffice().player->Self().SetPosition(Thief().Self().Position());
    // The player stands on him all this time, so contact keeps asking for a fight that is refused;
    // control must not be taken on a mere request.
    play.Wait(0.5);
    EXPECT_EQ(Thief().currentStateName, S::Run);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
}

TEST(Thief, RefusesChangesAsHisStateRulesSay) {
    Play play{Store()};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Sneak; }, 5));
    play.Frames(2);
    // Each case starts from Sneak and gives the state asked for, whether it is forced, whether he
    // counts as caught, and the state he must end in. Forcing is not enough for everything: once
    // he is caught, a forced Wait goes through but a forced Fight does not.
    const struct {
        ThiefAiState to;
        bool forced, caught;
        ThiefAiState expected;
    } cases[] = {
        {S::Fight, false, false, S::Sneak}, {S::HitBySumo, false, false, S::Sneak}, {S::Fight, true, true, S::Sneak},
        {S::Wait, false, true, S::Sneak},   {S::Wait, true, true, S::Wait},         {S::Run, false, false, S::Run},
    };
    for (const auto& c : cases) {
        Thief().isCaught = c.caught;
        Thief().ChangeState(c.to, c.forced);
        EXPECT_EQ(Thief().currentStateName, c.expected) << ThiefStateName(c.to) << " forced " << c.forced;
        // The cases share one thief, so a change that went through is undone here; otherwise the
        // case after the forced Wait would begin from Wait.
        if (Thief().currentStateName != S::Sneak) {
            play.Frames(1);
            Thief().isCaught = false;
            Thief().ChangeState(S::Sneak, true);
        }
        play.Frames(1);
    }
}

TEST(Thief, AGuardAtHisPostKnocksTheRunningThiefDown) {
    Play play{Store({"cashierCounterOff2", "scienceShelves", "sumoOff2"})};
    ASSERT_TRUE(Simulation::GetModel<Office2Model>().sumo) << "a hired guard stands at his post";
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::HitBySumo; }, 90));
    play.Wait(0.5);
    const Vec3 toGuard = Flat(Simulation::GetModel<Office2Model>().sumo->Self().Position() - Thief().Self().Position());
    // For two directions of length 1, a product above 0.95 means less than about 18 degrees
    // between them.
    EXPECT_GT(glm::dot(Normalized(toGuard), Flat(Thief().Self().Forward())), 0.95f) << "he faces the guard";
    ASSERT_TRUE(play.RunUntil([] { return bool(Scenes::Find<TokenPrintedZone>()); }, 3)) << "he drops the loot";
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Hidden; }, 8));
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
}

TEST(Thief, StartingHisRunAtTheGuardsPostHeIsStillKnockedDown) {
    Play play{Store({"cashierCounterOff2", "scienceShelves", "sumoOff2"})};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Sneak; }, 5));
    play.Frames(2);
    // What he stole lay by the post: the post is reached in the first frame of the run, while the change to it cools.
    Thief().Self().SetPosition(Thief().sumoPoint->Position());
    Thief().ChangeState(S::Run, true);
    // The run has to begin first, because the knock-down is reached from it and not from sneaking.
    ASSERT_EQ(Thief().currentStateName, S::Run);
    EXPECT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::HitBySumo; }, 2)) << "he stands at the post";
    EXPECT_TRUE(play.RunUntil([] { return Thief().currentStateName == S::Hidden; }, 10));
}

TEST(Thief, TheWalkableFloorReachesEveryTargetAndHisWayOut) {
    Play play{Store(kWholeStore)};
    play.Wait(2);
    // Fixes the number of shelves, so that the loop cannot pass by checking only a few.
    ASSERT_EQ(Simulation::GetModel<Office2Model>().shelfList.size(), 8u);
    for (const Ref<BookShelf>& shelf : Simulation::GetModel<Office2Model>().shelfList)
        EXPECT_TRUE(OnWalkableFloor(shelf->Self().Position(), ThiefState_Sneak::kReach)) << shelf->Self().Path();
    for (const Ref<TokenHolder>& pile : Scenes::Root().FindAllInChildren<TokenHolder>()) {
        // Skips what the player carries, which moves with him and is no fixed place in the store.
        if (pile->Self().FindInParents<PlayerMovementController>()) continue;
        EXPECT_TRUE(OnWalkableFloor(pile->Self().Position(), ThiefState_Sneak::kReach)) << pile->Self().Path();
    }
    // The post and the exit are measured with the reach of the running state, which walks to them,
    // and the shelves and piles with that of sneaking.
    EXPECT_TRUE(OnWalkableFloor(Thief().sumoPoint->Position(), ThiefState_Run::kReach));
    EXPECT_TRUE(OnWalkableFloor(Thief().exitPoint->Position(), ThiefState_Run::kReach));
}

TEST(Thief, TheVisitScheduleSurvivesARestartAndStartsAgainWithTheDay) {
    Play play{Store()};
    StockOneShelf();
    PassPlayTime(play, Manager().thiefSecondsInterval);
    ASSERT_TRUE(play.RunUntil([] { return Thief().currentStateName != S::Hidden; }, 2));
    const int visit = Manager().lastThiefTimeInSeconds;
    play.Restart();
    EXPECT_EQ(Manager().lastThiefTimeInSeconds, visit);
    // The restart kept the stamp; the new day sets it back to zero.
    DayController::instance()->OnNewDay();
    EXPECT_EQ(Manager().lastThiefTimeInSeconds, 0);
}

} // namespace
} // namespace Quillmont

namespace Quillmont {
namespace {

TEST(SumoZone, AsksForTheClaimInItsWindowAndHiresTheGuardOnlyWhenClaimed) {
    const struct {
        bool claim;
        bool hired;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // Each case gets a Play of its own, so a guard hired in one is not there in the other.
        Play play{{.cash = 0, .tickets = 2, .owned = {"cashierCounterOff2", "scienceShelves"}, .scene = "Office2"}};
        play.StandIn("zones/sumoOff2", 2);
        ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::SumoPopUp));
        // With tickets in hand, the window offers the ticket button and hides the advert.
        EXPECT_TRUE(play.Find("SumoPopUp/panel/body/ticket").IsActiveInHierarchy());
        EXPECT_FALSE(play.Find("SumoPopUp/panel/body/advert").IsActiveInHierarchy());
        if (c.claim) {
            // Tapped twice in a row: if both taps were charged, 0 of the 2 tickets would be left
            // instead of 1.
            play.Tap("SumoPopUp/panel/body/ticket");
            play.Tap("SumoPopUp/panel/body/ticket");
        } else {
            play.Back();
        }
        play.Wait(1);
        EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::SumoPopUp));
        EXPECT_EQ(bool(Simulation::GetModel<Office2Model>().sumo), c.hired);
        EXPECT_EQ(play.Tickets(), c.hired ? 1 : 2) << "one ticket, once";
    }
}

} // namespace
} // namespace Quillmont

namespace Quillmont {
namespace {

// Counts the object itself and everything below it, so an object with two childless children gives
// 3.
size_t CountObjects(const Object& object) {
    size_t count = 1;
    for (const Object* child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The scene's objects, less the piles the thief dropped, which wait for the player however long he stays away.
size_t ObjectsBesidesLoot() {
    // Each pile is taken off with everything below it, by the same count as the total. This holds
    // as long as no pile lies inside another, which would be taken off twice.
    size_t loot = 0;
    for (const Ref<ThiefLoot>& pile : Scenes::Root().FindAllInChildren<ThiefLoot>(Hidden::Include))
        loot += CountObjects(pile->Self());
    return CountObjects(Scenes::Root()) - loot;
}

TEST(LongThief, NeverSticksInTwoGameHoursLeftAloneWithTheStoreAtWork) {
    Play play{
        {.cash = 0,
         .owned = {"cashierCounterOff2", "scienceShelves", "magicShelves", "storageHelperOff2",
                   "book_storage_to_shelf_helper_science", "book_storage_to_shelf_helper_magic", "cashierHelperOff2"},
         .scene = "Office2"}};
    // Far more than the 7200 seconds played, so the allowance does not run out during the test.
    DayController::instance()->PlayTimeAllowed = 1e9f;
    ThiefManager& manager = *Simulation::GetModel<Office2Model>().thiefManager;
    // A visit a minute leaves room for up to 120 in the two hours; the check at the end asks for
    // more than 40.
    manager.thiefSecondsInterval = 60;
    int visits = 0;
    double since = 0;
    size_t objectsAtHalfTime = 0, thiefAtHalfTime = 0;
    for (int second = 0; second < 7200; ++second) {
        play.Wait(1);
        const bool away = Thief().currentStateName == ThiefAiState::Hidden;
        // since counts the seconds of the visit under way and is 0 while he is hidden. The first
        // second he is seen out adds a visit and makes it 1, the next makes it 2, and hiding sets
        // it back to 0.
        if (!away && since == 0) ++visits;
        since = away ? 0 : since + 1;
        ASSERT_LT(since, 120) << "a visit lasts a minute or so; he is stuck in "
                              << ThiefStateName(Thief().currentStateName);
        // Measured after an hour of play, so the store has long been at work and only growth
        // during the second hour counts.
        if (second == 3600) {
            objectsAtHalfTime = ObjectsBesidesLoot();
            thiefAtHalfTime = CountObjects(Thief().Self());
        }
    }
    EXPECT_GT(visits, 40);
    EXPECT_EQ(CountObjects(Thief().Self()), thiefAtHalfTime) << "his visits leave nothing on him";
    // What he drops when he runs into the idle player waits to be collected: at most a pile a visit.
    EXPECT_LE(int(Scenes::Root().FindAllInChildren<TokenPrintedZone>().size()), visits);
    // Customers come and go, a few dozen objects each; what leaks would grow with every visit.
    EXPECT_LT(ObjectsBesidesLoot(), objectsAtHalfTime + objectsAtHalfTime / 4);
}

TEST(LongThief, TheBotFightsHimOffInARunThroughTheStore) {
    Play play{{.mission = "", .scene = "Office2", .runtime = {.seed = 1}}};
    Bot bot(play);
    int fights = 0;
    bool fighting = false;
    // Short turns, so that every fight is seen between two of them.
    for (int turn = 0; !bot.PlayUntil(MissionID::End, 2); ++turn) {
        // Caps the run, so a bot that gets nowhere fails the test instead of looping without end.
        ASSERT_LT(turn, 1800);
        const Ref<ThiefBrain> thief = Scenes::Find<ThiefBrain>();
        // The thief may not be in the scene at this moment, so the reference is tested before his
        // state is read.
        const bool now = thief && thief->currentStateName == ThiefAiState::Fight;
        // Counts only the turn in which a fight is first seen, so one that spans several turns
        // counts once.
        if (now && !fighting) ++fights;
        fighting = now;
    }
    EXPECT_GE(fights, 1);
}

} // namespace
} // namespace Quillmont
