/*
 * Plays staff visits to the joy room and checks where workers go, how long visit and mood last,
 * what the gate charges, and that repeated visits leave nothing behind. Most tests make a JoyPlay,
 * whose saved ids decide which packs are placed, then start a visit by filling the zone or by
 * scheduling its event. They run the game until a condition holds, often that a Heard list has
 * received BackToWorkEvent. A visit ends with that event, a fever follows, and a cool-down then
 * keeps the zone from calling the next visit for free. The helpers read the current office at each
 * call, so they need a running play.
 */
#include <iostream>
#include <map>

#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyroomPopups.h"
#include "game/joyroom/JoyroomZone.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Worker.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Heard.h"
#include "support/Payments.h"
#include "support/Play.h"
#include "support/Soak.h"

namespace Quillmont {
namespace {

constexpr const char* kZone = "joyVisit/ready/zone";
constexpr Vec3 kAway{-16, 0, -20}; ///< In the hall, clear of the zone.

Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

JoyRoomManager& Room() {
    return *Office().joyRoomManager;
}

// Collects the workers desk by desk into a new list of plain pointers, which own nothing and are
// good only while the office stands.
std::vector<Worker*> Workers() {
    std::vector<Worker*> all;
    for (const auto& desk : Office().paperToMoneyTableList) {
        for (const Ref<Worker>& one : desk->worker) all.push_back(one.Get());
    }
    return all;
}

// Also true for an office without workers, as is AllSeated().
bool AllAway() {
    const auto workers = Workers();
    return std::ranges::all_of(workers, [](const Worker* one) { return one->activeGoJoyroomEvent; });
}

// The cleared flag is not enough: a worker must also be within 0.1 of the starting point, so one
// still walking back does not count.
bool AllSeated() {
    const auto workers = Workers();
    return std::ranges::all_of(workers, [](const Worker* one) {
        return !one->activeGoJoyroomEvent && glm::distance(one->Self().Position(), one->initPoint->Position()) < 0.1f;
    });
}

PaperToMoneyTable& Desk(std::string_view id) {
    for (const auto& desk : Office().paperToMoneyTableList) {
        if (desk->inventoryID == id) return *desk;
    }
    // A mistyped id ends the test here instead of letting it go on with another desk.
    throw std::runtime_error("no such desk");
}

// Pushes the sheets first and announces them with a single event. The holder is filled in after
// Schedule returns, so the event is completed before it is handled in a later step of the game.
void Deliver(PaperToMoneyTable& desk, int sheets) {
    for (int i = 0; i < sheets; ++i) desk.paperHolder->Push(Office().paperPool->Request());
    Simulation::Schedule<PaperTransportToHolderStart>().toHolder = desk.paperHolder;
}

/// An office with two desks and the packs whose saved ids are given.
struct JoyPlay : Play {
    // A list given here replaces the default one, so a test that wants the bar along with another
    // pack must name it again.
    explicit JoyPlay(Store::Entries packs = {{"CurrentBarListID", std::string("bar")}}, int tickets = 0,
                     uint64_t seed = 1)
        : Play(Options(std::move(packs), tickets, seed)) {
        Wait(1);
    }

    static PlayOptions Options(Store::Entries packs, int tickets, uint64_t seed) {
        packs.emplace("UnlockJoyRoomPartOne", 1);
        packs.emplace("MoodUI", 1);
        packs.emplace("JoyRoomTutorialChangeCamera", 1);
        // The four packs are owned in every JoyPlay. What differs is which of them are placed, and
        // that comes from the saved ids.
        return {.tickets = tickets,
                .owned = {"printer_100", "desk1", "desk2", "bar", "joypack2", "joypack3", "joypack4"},
                .store = std::move(packs),
                .runtime = {.seed = seed}};
    }

    /// Fills the zone, and leaves it.
    void Whistle() {
        // The player whistles for two seconds once it is full.
        StandIn(kZone, 4.5);
        // The 4.5 seconds cover two for filling the ring and two for the whistle, with half a
        // second to spare.
        WalkTo(kAway);
    }
};

TEST(JoyRoom, TheLastPlacedPackSetsTheVisitAndHowLongTheMoodLasts) {
    struct Case {
        Store::Entries saved;
        int joyTime, drainSeconds;
        std::vector<bool> placed;
    };
    // The bar alone gives 45 and 300, and the spa on top of it 90 and 780. Times are not added up:
    // the bar's 45 and the dance floor's 75 would already exceed the 90 that the long test finds
    // with the four packs placed.
    const std::vector<Case> cases{
        {{}, 0, 600, {false, false, false, false}},
        {{{"CurrentBarListID", std::string("bar")}}, 45, 300, {true, false, false, false}},
        {{{"CurrentBarListID", std::string("bar")}, {"CurrentMassajListID", std::string("joypack4")}},
         90,
         780,
         {true, false, false, true}},
        // An id that is not the slot's own places nothing.
        {{{"CurrentBarListID", std::string("joypack2")}, {"CurrentDanceListID", std::string("joypack3")}},
         75,
         720,
         {false, false, true, false}},
    };
    for (const Case& c : cases) {
        // A new office for each case, since the saved ids are part of the store it starts with.
        JoyPlay play{c.saved};
        EXPECT_EQ(Room().JoyTime, c.joyTime);
        EXPECT_EQ(Office().moodController->initTimeValue, c.drainSeconds);
        // The room starts before the bar's first drain, which takes the pack's time.
        EXPECT_EQ(CurrentOffice().mainPanel->moodStatus->xpMood, float(c.drainSeconds));
        // The slots are in the order bar, arcade, dance, spa; other tests here rely on these
        // indexes too.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Room().currentJoyPackList[size_t(i)].isUnlock, c.placed[size_t(i)]) << i;
    }
}

TEST(JoyRoom, WorkersTakeTurnsOverThePacksAndSkipOnesWhoseFirstStepIsFull) {
    JoyPlay play{{{"CurrentBarListID", std::string("bar")}, {"CurrentArcadeListID", std::string("joypack2")}}};
    JoyRoomManager& room = Room();
    // Set by hand so that the order is known. The entries point into currentJoyPackList, which
    // lets the results be compared by address.
    room.unlockedList = {&room.currentJoyPackList[0], &room.currentJoyPackList[1]};
    // Starting at 1 makes the arcade the first choice and the bar the second.
    room.counter = 1;
    // One free point left on each first step.
    for (JoyPackData* pack : room.unlockedList) {
        // Each GetPoint(0) takes one child away from PointsParent, so the loop stops with one
        // place left.
        while (pack->CurrentJoyRoom->GetMoveActionList()[0].PointsParent->Children().size() > 1) {
            pack->CurrentJoyRoom->GetPoint(0);
        }
    }
    JoyPackData* first = room.SelectJoyRoom();
    // Choosing a pack does not take a place in it; this call does, and it fills the arcade's first
    // step.
    first->CurrentJoyRoom->GetPoint(0);
    JoyPackData* second = room.SelectJoyRoom();
    second->CurrentJoyRoom->GetPoint(0);
    EXPECT_EQ(first, &room.currentJoyPackList[1]);
    EXPECT_EQ(second, &room.currentJoyPackList[0]);
    // Both first steps are full by now, so there is no pack to offer and the caller gets null.
    EXPECT_EQ(room.SelectJoyRoom(), nullptr);

    Joypack& bar = *room.currentJoyPackList[0].CurrentJoyRoom;
    EXPECT_EQ(bar.GetStayTime(JoyroomActionType::Massage), 0);
    // A step number the pack does not have is answered with null and None.
    EXPECT_EQ(bar.GetPoint(7), nullptr);
    EXPECT_EQ(bar.GetActionType(7), JoyroomActionType::None);
    room.drunkIdleClip = {"people/drunk_idle"};
    room.walkClip = {"people/walk", "people/idle", "people/cheer"};
    // Asked ten times, so that a clip drawn only now and then from the walking list would show up.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(room.GetClip(JoyroomActionType::DrunkIdle), "people/drunk_idle");
    EXPECT_EQ(room.GetClip(JoyroomActionType::None), "");
}

// Nothing in the game calls these two yet.
TEST(JoyRoom, ALaterPacksPriceDropsByWhatItsZoneHasTakenAndASlotCanBeUnlockedByItsType) {
    JoyPlay play{{{"CurrentBarListID", std::string("bar")}, {"joypack3Paid", 2'500}}};
    JoyRoomManager& room = Room();
    room.SetNewPrice();
    EXPECT_EQ(room.joyRoomSO->arcade.purchaseData.price, 6'000);
    // 9'000 less the 2'500 saved as paid leaves 6'500. The other packs have nothing paid and keep
    // their full price.
    EXPECT_EQ(room.joyRoomSO->dance.purchaseData.price, 6'500);
    EXPECT_EQ(room.joyRoomSO->spa.purchaseData.price, 12'000);
    EXPECT_EQ(room.joyRoomSO->bar.purchaseData.price, 0);
    // The dance floor's slot had no saved id, so only this call can have unlocked it.
    room.SetunlockJoypack(JoypackType::Dance);
    EXPECT_TRUE(room.currentJoyPackList[2].isUnlock);
    EXPECT_FALSE(room.currentJoyPackList[1].isUnlock);
}

TEST(JoyRoom, AVisitTakesEveryWorkerToThePackAndBackAndEndsInAFeverAsLongAsTheVisit) {
    JoyPlay play;
    // Made before the visit, so that the list is empty until this visit ends.
    Heard<BackToWorkEvent> back;
    // A step of the ring adds one frame's time every 0.02 s: at sixty frames it is full after two seconds.
    play.StandIn(kZone, 1.2);
    const JoyroomZone& zone = *Scenes::Find<JoyroomZone>();
    // A step of 0.02 s takes two frames at sixty a second. In 1.2 s there are 72 frames, hence 36
    // steps of 1/60, which is about 0.6; a full ring is 1.
    EXPECT_GT(zone.ADtimeCounter, 0.5f);
    EXPECT_LT(zone.ADtimeCounter, 0.8f);
    play.WalkTo(kAway);
    // Leaving a half-filled ring must not set the cool-down going.
    EXPECT_FALSE(Room().activeTimer);
    play.Whistle();
    ASSERT_TRUE(AllAway());
    const Vec3 bar{-30, 0, -30.5};
    ASSERT_TRUE(play.RunUntil(
        [&] {
            const auto workers = Workers();
            return std::ranges::all_of(
                workers, [&](const Worker* one) { return glm::distance(one->Self().Position(), bar) < 5; });
        },
        30));
    ASSERT_TRUE(play.RunUntil([&] { return !back.messages.empty(); }, 60));
    // Checked as soon as the workers are called back, before waiting for them to sit down.
    EXPECT_TRUE(CurrentOffice().boosterController->_IsActiveFeverMode);
    EXPECT_TRUE(play.RunUntil(AllSeated, 40));
    // The ring refilled during the visit and drains from full again.
    EXPECT_GT(CurrentOffice().mainPanel->moodStatus->Fill(), 0.9f);
}

TEST(JoyRoom, ACoolDownThatATicketSkippedStillBlocksTheVisitAfterTheNext) {
    // Two tickets, of which the first visit takes none: one is left after the gate below.
    JoyPlay play{{{"CurrentBarListID", std::string("bar")}}, 2};
    JoyRoomManager& room = Room();
    Heard<BackToWorkEvent> back;
    play.Whistle();
    ASSERT_TRUE(play.RunUntil([&] { return !back.messages.empty(); }, 60));
    const JoyRoomTimer& timer = *room.joyroomZoneObj->timer;
    // Skipped late in the cool-down, whose countdown then runs out during the next visit.
    ASSERT_TRUE(play.RunUntil([&] { return timer.remainingTime < 20 && !room.activeFeverAfterJoy; }, 120));
    // Long enough to fill the ring, which during a cool-down opens the popup instead of calling a
    // visit.
    play.StandIn(kZone, 2.5);
    const Ref<JoyroomShowADPopup> gate = Scenes::Find<JoyroomShowADPopup>();
    ASSERT_TRUE(gate);
    gate->TicketBtn();
    play.WalkTo(kAway);
    EXPECT_EQ(play.Tickets(), 1);
    ASSERT_TRUE(play.RunUntil([&] { return room.activeGoJoyroomEvent; }, 2));
    // The list has been kept since the first visit, so the end of the second one is its second
    // message.
    ASSERT_TRUE(play.RunUntil([&] { return back.messages.size() == 2; }, 60));
    ASSERT_TRUE(play.RunUntil([&] { return !room.activeFeverAfterJoy; }, 60));
    play.StandIn(kZone, 2.5);
    // The second visit's own cool-down has to hold, although the countdown of the first ran out in
    // the meantime. If that had cleared it, a visit would start here without the popup.
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::JoyroomShowADPopup));
    EXPECT_FALSE(room.activeGoJoyroomEvent);
}

TEST(JoyRoom, TheBarGamePausesAVisitAndDoesNothingOutsideOne) {
    JoyPlay play;
    JoyRoomManager& room = Room();
    Heard<BackToWorkEvent> back;
    // Outside a visit, as while its zone waits for its introduction.
    Simulation::Schedule<MinigameBarEvent>().start = true;
    play.Wait(1);
    Simulation::Schedule<MinigameBarEvent>().start = false;
    play.Wait(6);
    // Ending the game outside a visit must neither call workers back nor start a fever or a
    // cool-down.
    EXPECT_TRUE(back.messages.empty());
    EXPECT_FALSE(CurrentOffice().boosterController->_IsActiveFeverMode);
    EXPECT_FALSE(room.activeTimer);

    play.Whistle();
    // A visit to the bar lasts 45 s, so the game begins with about 25 of them left.
    ASSERT_TRUE(play.RunUntil([&] { return room.joyTimeCounter >= 20; }, 30));
    Simulation::Schedule<MinigameBarEvent>().start = true;
    play.Wait(30);
    Simulation::Schedule<MinigameBarEvent>().start = false;
    // Without the pause, 20 and 30 s would already have ended the visit. With it, 20 and 23 make
    // 43, just short of 45, and the end must fall within the six seconds that follow.
    play.Wait(23);
    EXPECT_TRUE(back.messages.empty());
    EXPECT_TRUE(play.RunUntil([&] { return !back.messages.empty(); }, 6));
}

TEST(JoyRoom, ADeskWorksOnlyWhileNeitherItsMoodNorItsEquipmentStopsIt) {
    // No pack: the workers stay at their desks when sent.
    Play play{{.owned = {"printer_100", "desk1", "desk2"}, .store = {{"MoodUI", 1}}}};
    play.Wait(2);
    PaperToMoneyTable& desk = Desk("desk1");
    const auto tokens = [&] { return desk._tokenHolder->TokensAmount; };
    // Enough sheets that the desk still has paper for the last check, when it must work again.
    Deliver(desk, 40);
    ASSERT_TRUE(play.RunUntil([&] { return tokens() > 0; }));

    // Broken, then the mood comes back: still stopped.
    desk.OnBreackItem(false);
    Simulation::Schedule<NegativeMoodEvent>();
    // The visit's event lifts the low mood, which leaves the breakage as the only thing stopping
    // the desk.
    Simulation::Schedule<GoJoyroomEvent>();
    // Lets the events take effect before tokens are counted; one made in between would look like
    // work.
    play.Wait(0.2);
    int before = tokens();
    play.Wait(2);
    EXPECT_EQ(tokens(), before);

    // Out of the mood, then repaired: still stopped.
    Simulation::Schedule<NegativeMoodEvent>();
    play.Wait(0.2);
    // The other way round: the equipment is whole again while the mood still stops the desk.
    desk.OnBreackItem(true);
    play.Wait(0.2);
    before = tokens();
    play.Wait(2);
    EXPECT_EQ(tokens(), before);

    Simulation::Schedule<GoJoyroomEvent>();
    play.Wait(2);
    // Shows that the desk stood still for the two causes and not for want of paper.
    EXPECT_GT(tokens(), before);
}

TEST(JoyRoom, AWorkerWhoseNextStepHasNoFreePointStaysPutUntilTheVisitEnds) {
    JoyPlay play{{{"CurrentMassajListID", std::string("joypack4")}}};
    Joypack& spa = *Room().currentJoyPackList[3].CurrentJoyRoom;
    // Every massage place is taken.
    while (spa.HasPoint(1)) spa.GetPoint(1);
    const size_t taken = spa.GetMoveActionList()[1].ReservePointsParent->Children().size();
    Heard<StartMassageEvent> massages;
    Heard<BackToWorkEvent> back;
    play.Whistle();
    ASSERT_TRUE(play.RunUntil([&] { return !back.messages.empty(); }, 120));
    EXPECT_TRUE(massages.messages.empty());
    // The same count as before the visit: no worker squeezed in, and no taken place was given
    // back.
    EXPECT_EQ(spa.GetMoveActionList()[1].ReservePointsParent->Children().size(), taken);
    EXPECT_TRUE(play.RunUntil(AllSeated, 40));
}

TEST(JoyRoom, WorkersWalkToTheMassageAndNeverJump) {
    // The spa's massage is the pack whose places lie furthest from its first step.
    JoyPlay play{{{"CurrentMassajListID", std::string("joypack4")}}};
    Heard<BackToWorkEvent> back;
    Heard<StartMassageEvent> massages;
    std::map<const Worker*, Vec3> last;
    float longest = 0;
    // Serves as the condition of RunUntil, so positions are measured whenever it is checked. It
    // returns true once the workers are called back.
    const auto step = [&] {
        for (const Worker* one : Workers()) {
            const Vec3 at = one->Self().Position();
            // A worker seen for the first time has no earlier position and adds no distance.
            if (const auto seen = last.find(one); seen != last.end()) {
                longest = std::max(longest, glm::distance(seen->second, at));
            }
            last[one] = at;
        }
        return !back.messages.empty();
    };
    play.Whistle();
    ASSERT_TRUE(play.RunUntil(step, 120));
    // Guards the distance check: it would mean little if no worker had gone on to the massage.
    EXPECT_FALSE(massages.messages.empty());
    // Steps are walked: the only snap is onto a point that is already within reach.
    EXPECT_LT(longest, 2.1f);
}

TEST(JoyRoom, TheGateSpendsOneTicketOnceAndNothingWhenTheTicketsAreGone) {
    JoyPlay play{{{"CurrentBarListID", std::string("bar")}}, 2};
    int passed = 0;
    // Opens the gate with a callback that counts how often it lets a visit through.
    const auto open = [&] {
        return WindowHelper::ShowJoyroomShowADPopup(
            WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, [&] { ++passed; }, "JoyroomAD__Office1");
    };
    Ref<JoyroomShowADPopup> gate = open();
    play.Wait(0.5);
    gate->TicketBtn();
    // The second press must do nothing: one pass, and two tickets become one.
    gate->TicketBtn();
    play.Wait(1);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(play.Tickets(), 1);

    // The ticket button was chosen while a ticket was held; it is gone by the press.
    gate = open();
    play.Wait(0.5);
    // The case needs the button to be on offer while the last ticket is still held.
    ASSERT_TRUE(gate->ticketBtn->IsActive());
    // Spends that ticket behind the open popup. The press must look at the balance again, so
    // nothing passes and the count stays at 0 instead of falling below it.
    Balance::DecreamentSkipIt(1, "elsewhere");
    gate->TicketBtn();
    play.Wait(1);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(play.Tickets(), 0);
}

TEST(JoyRoom, AMonkeyAtTheGatePaysOnceForEachVisitThatItCalls) {
    size_t called = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Names the seed in a failure, so that the run can be repeated.
        SCOPED_TRACE(seed);
        JoyPlay play{{{"CurrentBarListID", std::string("bar")}}, 4, seed};
        JoyRoomManager& room = Room();
        Heard<GoJoyroomEvent> visits;
        Heard<ADSuccessfulEvent> adverts;
        // Called only for its effect: payments recorded before this point must not count for this
        // seed.
        AnalyticsRecords::Take();
        Monkey monkey(play);
        for (int round = 0; round < 8; ++round) {
            // Only the gate may call a visit here: whenever none runs, the room is cooling down.
            if (!room.activeGoJoyroomEvent && !room.activeFeverAfterJoy) room.activeTimer = true;
            // Asks for the gate only when no window is open, as the monkey may have left one
            // standing.
            if (!WindowController::IsDialogShowing()) room.MakeDecision();
            play.Wait(0.4);
            monkey.PlayFor(2);
        }
        play.Wait(2);
        int spent = 0;
        for (const auto& [currency, amount] : PaidUnder("Sink", "JoyroomAD__")) spent += amount;
        // A visit is paid for by one ticket or one advert. Two tickets and one advert, for
        // example, must make three visits.
        EXPECT_EQ(size_t(spent) + adverts.messages.size(), visits.messages.size());
        EXPECT_EQ(play.Tickets(), 4 - spent);
        called += visits.messages.size();
    }
    std::cout << called << " visits called at the gate\n";
    // With no visit at all the sums above would hold as 0 equals 0, so at least one is required
    // over the twelve seeds.
    EXPECT_GT(called, 0u);
}

TEST(Mood, TheBarOpensNearlyEmptyAndItsFirstLowMoodCallsTheTutorialOnce) {
    JoyPlay play{{}};
    // JoyPlay starts with this entry at 1; it is put back to 0 so that the event below brings in
    // the mood bar for the first time.
    Store::SetInt("MoodUI", 0);
    MoodStatus& mood = *CurrentOffice().mainPanel->moodStatus;
    Heard<FirstSleepModeEvent> firstSleep;
    Heard<NegativeMoodEvent> low;
    Simulation::Schedule<UnlockJoyRoomPartOneEvent>();
    play.Wait(0.2);
    EXPECT_TRUE(mood.moodUi->IsActive());
    EXPECT_NEAR(mood.Fill(), 0.08f, 0.005f);
    ASSERT_TRUE(play.RunUntil([&] { return !low.messages.empty(); }, 240));
    EXPECT_EQ(firstSleep.messages.size(), 1u);
    const Worker& worker = *Workers().at(0);
    EXPECT_TRUE(worker._animator->GetBool("Mood"));
    EXPECT_EQ(worker._animator->StateName(), "Sleep");

    Simulation::Schedule<GoJoyroomEvent>();
    play.Wait(1);
    mood.DecreaseStatus();
    // Puts the bar almost at its end, so the second low mood comes within two seconds instead of
    // after a long drain.
    mood.filler->SetFill(0.04f);
    ASSERT_TRUE(play.RunUntil([&] { return low.messages.size() == 2; }, 2));
    // The mood has been low twice by now, but the tutorial's event was sent only the first time.
    EXPECT_EQ(firstSleep.messages.size(), 1u);
}

TEST(LongJoyRoom, VisitAfterVisitInABusyOfficeLeavesNobodyStuckAndNothingGrowing) {
    constexpr int kVisits = 12; // Each about 14 minutes apart: three hours of play.
    Soak soak(2, {{"CurrentBarListID", std::string("bar")},
                  {"CurrentArcadeListID", std::string("joypack2")},
                  {"CurrentDanceListID", std::string("joypack3")},
                  {"CurrentMassajListID", std::string("joypack4")},
                  {"UnlockJoyRoomPartOne", 1},
                  {"MoodUI", 1},
                  {"JoyRoomTutorialChangeCamera", 1}});
    JoyRoomManager& room = Room();
    // Makes sure the saved ids took effect: 90 is the time that goes with the spa, the last slot.
    ASSERT_EQ(room.JoyTime, 90);
    ASSERT_GE(Workers().size(), 8u);
    Heard<BackToWorkEvent> back;
    Heard<NegativeMoodEvent> tired;
    // As a player would: the staff are whistled in once they are tired, and each stretch holds the visit, its
    // return and its fever, among breakages, boosters and upgrades.
    const auto visitDuring = [&](int seconds) {
        const size_t before = tired.messages.size();
        // Every stretch of the soak breaks a monitor, so the wait is a quiet one.
        for (int wait = 0; (tired.messages.size() == before || room.activeFeverAfterJoy) && wait < 120; ++wait) {
            soak.play.Wait(10);
        }
        EXPECT_GT(tired.messages.size(), before);
        // Clears the cool-down by hand, so that the visit starts now and costs nothing.
        room.activeTimer = false;
        room.GoToJoyroom();
        const Soak::Stretch stretch = soak.Run(seconds);
        EXPECT_TRUE(AllSeated());
        // Being back at the desk is not enough: a worker's navigation agent must be switched off
        // again too.
        for (const Worker* one : Workers()) EXPECT_FALSE(one->agent->IsEnabled()) << one->Self().Path();
        return stretch;
    };
    // The baseline is taken after one whole visit, so things made once on the first visit do not
    // count as growth.
    const Soak::Stretch first = visitDuring(240);
    Soak::Stretch last = first;
    // Starts at 1 because the first visit is done, which makes twelve in all, the number of
    // returns expected below.
    for (int visit = 1; visit < kVisits; ++visit) last = visitDuring(240);
    EXPECT_EQ(back.messages.size(), size_t(kVisits));
    EXPECT_THAT(last.stalled, testing::IsEmpty());
    // The random upgrades reach the helpers but pass the desks by, whose rings are away from a visit's start to the
    // end of its fever; outpaced desks still gather no more than a pile each.
    EXPECT_THAT(last.least.GrownSince(first.least), testing::IsEmpty());
    EXPECT_LE(last.tallestPile, Soak::kTallestPile) << last.tallestPileAt;
    std::cout << "objects " << first.least.objects << " to " << last.least.objects << ", routines "
              << first.least.routines << " to " << last.least.routines << ", subscriptions "
              << first.least.subscriptions << " to " << last.least.subscriptions << ", goods " << first.least.goods
              << " to " << last.least.goods << ", tallest pile " << last.tallestPile << " at " << last.tallestPileAt
              << '\n';
}

} // namespace
} // namespace Quillmont
