/*
 * Plays whole runs of the paper stations and checks what a player would see: printers fill up,
 * desks turn sheets into tokens, stations level up, and monitors break and come back repaired. A
 * test starts a Play with the stations and stored values it needs, lets time pass, and looks
 * stations up through the office model. The helpers either put a station into a state without the
 * player's help or read what it currently shows. Messages are scheduled, not called, so a test
 * lets frames run between causing something and asserting it.
 */
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/repair/Breakage.h"
#include "game/repair/RepairHelper.h"
#include "game/stations/DeskBubbles.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/stations/Worker.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"
#include "support/StackRig.h"

namespace Quillmont {
namespace {

constexpr const char* kFourDesk = "papertomoney4worker_2500";

Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

// The result is a reference, so an id that is not in the model's list has to throw. The test then
// stops here instead of working on a desk that does not exist.
PaperToMoneyTable& Desk(std::string_view id) {
    for (const auto& desk : Office().paperToMoneyTableList) {
        if (desk->inventoryID == id) return *desk;
    }
    throw std::runtime_error("no such desk");
}

// Only printers in printersZoneList count. With none owned, at(0) throws std::out_of_range.
Printer& FirstPrinter() {
    return *Office().printersZoneList.at(0);
}

// Skips the player: the sheets go from the pool straight onto the desk's holder. One message then
// announces the whole batch, whatever its size, and names that holder as its target.
void Deliver(PaperToMoneyTable& desk, int sheets) {
    for (int i = 0; i < sheets; ++i) desk.paperHolder->Push(Office().paperPool->Request());
    Simulation::Schedule<PaperTransportToHolderStart>().toHolder = desk.paperHolder;
}

void BreakMonitor(PaperToMoneyTable& desk) {
    auto& breakage = Simulation::Schedule<TableIItemBreak>();
    breakage.table = desk;
    breakage.itemType = typeid(MonitorInstance);
}

// Reads the first worker only, so on a desk with several the others may be doing something else.
std::string_view Doing(PaperToMoneyTable& desk) {
    return desk.worker.at(0)->_animator->StateName();
}

std::string ShownModel(const Object& root) {
    return root.FindInChildren<MeshRenderer>()->ModelKey();
}

// Read from the office at each call, so expected sums follow the tuning instead of repeating a
// number.
int TokenWorth() {
    return CurrentOffice().normalCurrency.Amount;
}

TEST(PaperWork, AFullPrintersPlateLeavesThePointersArrowInSight) {
    Play play{{.cash = 0, .owned = {"printer_100", "desk1"}, .mission = "DeliverPapers1"}};
    ASSERT_TRUE(play.RunUntil([] { return FirstPrinter().maxLabel->IsActive(); }, 40));
    const Object& arrow = *MissionCreator::Instance()->GetCurrentMissionObject()->_point->Self().FindChild("arrow");
    // Without this check the loop below could pass simply because the arrow points somewhere else.
    ASSERT_LT(Distance(Flat(arrow.Position()), Flat(FirstPrinter()._table->_tableZone->Self().Position())), 1);
    for (int frame = 0; frame < 90; ++frame) {
        play.Frames(1);
        // The plate is measured in screen space, so the middle of the arrow's mesh is projected
        // through the camera before the two are compared. Both are taken anew in each frame,
        // because either may move.
        const Engine::Area plate = *UiSystem::ScreenRectOf(*FirstPrinter().maxLabel->FindChild("canvas"));
        const Vec3 middle = arrow.FindInChildren<MeshRenderer>()->WorldBounds().Center();
        EXPECT_FALSE(plate.Contains(Vec2(Camera::Main()->WorldToScreen(middle)))) << frame;
    }
}

TEST(PaperWork, PaperIsPrintedCarriedAndTurnedIntoCash) {
    Play play{{.cash = 0, .owned = {"printer_100", "desk1"}}};
    play.Wait(0.1);
    PaperHolder& printed = *FirstPrinter()._table->paperHolder;
    PaperToMoneyTable& desk = Desk("desk1");
    const Object& needsPaper = *desk.Self().Get<TableUI>().paperUi;

    ASSERT_TRUE(play.RunUntil([] { return FirstPrinter().maxLabel->IsActive(); }, 40));
    // Two more seconds at a full plate show that printing stops at the capacity.
    play.Wait(2);
    EXPECT_EQ(printed.Count(), printed.capacity);
    EXPECT_TRUE(needsPaper.IsActive());
    EXPECT_EQ(Doing(desk), "Idle");

    play.WalkTo(FirstPrinter()._table->_tableZone->Self().Position());
    play.Wait(2);
    const PaperHolder& carried = *Scenes::Find<Player>()->_paperHolder;
    // Kept now because the holder is empty by the time the cash is counted. Each sheet has to end
    // up as one token's worth.
    const int sheets = carried.Count();
    EXPECT_EQ(sheets, carried.capacity);
    EXPECT_FALSE(FirstPrinter().maxLabel->IsActive());

    play.WalkTo(desk.recieveZone->Self().Position());
    ASSERT_TRUE(play.RunUntil([&] { return carried.IsEmpty(); }));
    EXPECT_EQ(Doing(desk), "Work");
    EXPECT_FALSE(needsPaper.IsActive());

    // The worker falls idle again only when the sheets have run out, so the tokens are collected
    // after the last one is paid.
    ASSERT_TRUE(play.RunUntil([&] { return Doing(desk) == "Idle"; }, 30));
    EXPECT_TRUE(needsPaper.IsActive());
    play.WalkTo(desk._tokenHolder->Self().Position());
    play.Wait(2);
    EXPECT_EQ(play.Cash(), sheets * TokenWorth());
}

TEST(PaperWork, ADeskPaysDoubleFromTheNextSheetAndGreetsOnlyAReturningPlayerWithTokens) {
    Play play{{.owned = {kFourDesk}}};
    play.Wait(2);
    PaperToMoneyTable& desk = Desk(kFourDesk);
    EXPECT_EQ(desk._tokenHolder->TokensAmount, 0);
    EXPECT_EQ(desk.Self().FindAllInChildren<Worker>().size(), 4u);

    Deliver(desk, 2);
    ASSERT_TRUE(play.RunUntil([&] { return desk._tokenHolder->HasToken(); }));
    // Switched on between the two sheets: the first has already paid 1 token's worth and the
    // second pays 2, which makes the 3 expected below.
    desk.isActive2XInComeMode = true;
    play.Wait(2);
    EXPECT_EQ(desk._tokenHolder->TokensAmount, 3 * TokenWorth());

    play.Restart();
    play.Wait(2);
    // Looked up again, since the earlier reference was found in the run before the restart.
    const TokenHolder& pile = *Desk(kFourDesk)._tokenHolder;
    EXPECT_TRUE(pile.Count() >= 1 && pile.Count() <= 8) << pile.Count();
    // The size of the greeting pile is free within 1 to 8, but its value must match what is
    // visible: 5 tokens are worth 5 times TokenWorth().
    EXPECT_EQ(pile.TokensAmount, pile.Count() * TokenWorth());
}

TEST(PaperWork, ABindingDeskCountsSheetsAcrossRunsAndKeepsABoxThatWouldBeRefused) {
    Play play{{.owned = {"desk1"}}};
    play.Wait(2);
    PaperToMoneyTable& desk = Desk("desk1");
    desk.makeBook = true;
    desk.bookData.rate = 10;
    desk.bookHolder = AddStack<BoxHolder>(desk.Self(), "boxes", kUp, "box_column");
    // The box counts are running totals. Five sheets give the first box, and a single further
    // sheet is enough for the second, so progress has to survive the pause between the deliveries.
    for (const auto& [sheets, boxes] : {std::pair{5, 1}, {1, 2}}) {
        Deliver(desk, sheets);
        play.Wait(3);
        EXPECT_EQ(desk.bookHolder->Count(), boxes);
    }

    // A carrier with room for one box and none in stock. The first Transport fills it, and the
    // second must leave the remaining box on the desk: of 2 boxes, 1 is carried and 1 stays.
    BoxHolder& carried = *SpawnCarrier<BoxInstance, BoxHolder>(kZero, false, 1, 0, BuildBox).stack;
    desk.Transport(carried);
    desk.Transport(carried);
    EXPECT_EQ(carried.Count(), 1);
    EXPECT_EQ(desk.bookHolder->Count(), 1);
}

TEST(PaperWork, TheBoxZonePrinterStartsByItself) {
    Play play;
    Printer& printer = Office().BoxZonePrinterFactory.Create({-3.5f, 0, 13.6f});
    printer.Register(RegisterPrinterZone::BoxZone);
    play.Wait(3);
    EXPECT_TRUE(printer._table->paperHolder->HasPaper());
    EXPECT_EQ(Office().boxZonePrinterZoneList.size(), 1u);
    // A box zone printer is kept in its own list, so FirstPrinter() would never find it.
    EXPECT_TRUE(Office().printersZoneList.empty());
}

TEST(StationLevels, AnUpgradeIsSeenFeltAndSavedAndTheLastOneRemovesTheRing) {
    // The stored number counts upgrades from zero, so 2 stands for level 3. The printed sheets
    // carry the same zero-based number in paperLvl.
    Play play{{.owned = {"printer_100"}, .store = {{"printer_100UNLOCKED", 2}}}};
    // Checks model, speed, capacity and ring together. Growth is linear from level 1: at level 3
    // the rate is initRate * (1 + 2 * ratePercent). The delay is its reciprocal, and the capacity
    // is cut to a whole number.
    const auto expectLevel = [](int level, bool ring) {
        const PrinterData& tuning = DataAsset<PrinterDataSo>("PrinterData").data;
        const Printer& printer = FirstPrinter();
        const PaperHolder& printed = *printer._table->paperHolder;
        EXPECT_EQ(ShownModel(*printer.Self().FindChild("models")), fmt::format("stations/printer{}", level));
        EXPECT_FLOAT_EQ(1 / printer.printDelay.seconds, tuning.initRate * (1 + tuning.ratePercent * float(level - 1)));
        EXPECT_EQ(printed.capacity, int(float(tuning.initCapacity) * (1 + tuning.capacityPercent * float(level - 1))));
        EXPECT_EQ(printer.upgradeZoneView->canvas->IsActiveInHierarchy(), ring);
    };
    play.Wait(4);
    expectLevel(3, true);
    EXPECT_EQ(FirstPrinter()._table->paperHolder->Top()->paperLvl, 2);

    // The preview changes the tuning as well as the model, and ending it must bring back both.
    FirstPrinter().upgradeZoneView->ShowTopModel(true);
    expectLevel(4, false);
    FirstPrinter().upgradeZoneView->ShowTopModel(false);
    expectLevel(3, true);

    FirstPrinter().upgradeZoneView->Upgrade();
    expectLevel(4, false);
    play.Restart();
    // Asks for the ring again after the restart. The wait outlasts the half second of delay, so
    // the ring stays away although the message has been handled.
    Simulation::Schedule<RevenueForShowPrinterUpgradZoneEvent>(0.5f);
    play.Wait(2);
    expectLevel(4, false);
}

TEST(StationLevels, TheRingAppearsOnNoticeFillsUnderThePlayerAndDrainsWhenHeLeaves) {
    Play play{{.owned = {"desk1"}, .mission = "UnlockDesk2"}};
    play.Wait(2);
    const auto& list = *Desk("desk1").Self().FindInChildren<UpgradableDeskList>();
    EXPECT_FALSE(list.canvas->IsActive());
    Simulation::Schedule<RevenueForShowDeskUpgradZoneEvent>();

    play.WalkTo(list.Self().Position());
    ASSERT_TRUE(play.RunUntil([&] { return list.filler->Fill() > 0.3f; }, 1));
    EXPECT_TRUE(list.canvas->IsActive());
    // He leaves with the ring only partly filled. It has to drain to exactly zero, and no dialog
    // may open.
    play.WalkTo(list.Self().Position() - kForward * 4.0f);
    play.Wait(1);
    EXPECT_EQ(list.filler->Fill(), 0);
    EXPECT_FALSE(WindowController::IsDialogShowing());
}

TEST(Repair, APieceStaysWithWhoeverHoldsItUntilTheTargetHasRoomForIt) {
    Play play{{.owned = {"desk1"}}};
    play.Wait(2);
    PaperToMoneyTable& desk = Desk("desk1");
    BreakMonitor(desk);
    play.Frames(2);
    const Ref<MonitorInstance> monitor = desk.Self().FindInChildren<MonitorInstance>();
    ASSERT_TRUE(monitor && monitor->IsBroken());
    MonitorHolder& place = *desk.Self().FindInChildren<MonitorHolder>();
    RepairHelper& helper = *Scenes::Find<RepairHelper>();
    helper.EnableTransporting(true);

    // The two refusals, no room and a closed holder, come before the case that succeeds, because
    // that one takes the monitor off the desk.
    const struct {
        int room;
        bool open, taken;
    } cases[] = {{0, true, false}, {1, false, false}, {1, true, true}};
    for (const auto& [room, open, taken] : cases) {
        auto& target = AddStack<BrokenTableItemHolder>(Scenes::Root(), "broken", kZero, "plain_column", room);
        target.canPush = open;
        desk.Transport(target);
        EXPECT_EQ(target.Count(), int(taken)) << room << open;
        // A refused piece must still be in its place on the desk, not merely absent from the
        // target.
        EXPECT_EQ(monitor->Self().IsInside(place.Self()), !taken) << room << open;
        if (!taken) continue;

        // On its way back the piece is in the helper's hands, and the desk's place may refuse it as well.
        monitor->Repair();
        helper._tableItemHolder->Push(*target.Pop());
        place.canPush = false;
        helper.Transport(place);
        EXPECT_TRUE(monitor->Self().IsInside(helper._tableItemHolder->Self()));
        place.canPush = true;
        helper.Transport(place);
        EXPECT_TRUE(monitor->Self().IsInside(place.Self()));
    }
    play.Wait(1);
    EXPECT_TRUE(desk.canWork);
}

TEST(Repair, AMonitorBreaksOnlyByItsChance) {
    for (const float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        Play play{{.owned = {"desk3"}}};
        play.Wait(0.1);
        // Set after start-up, so that the chance under test replaces the one the game began with.
        CurrentOffice().upgradeSystem->monitordata = {.Level = 1, .breackChance = chance, .workTime = 1};
        Simulation::Schedule<StartItemBreaking>();
        const PaperToMoneyTable& desk = Desk("desk3");
        // With chance 0 the run has to last the full 12 seconds and return false. With chance 1 it
        // must end early.
        EXPECT_EQ(play.RunUntil([&] { return !desk.canWork; }, 12), chance == 1);
    }
}

TEST(LongRepair, BrokenMonitorsStopTheirDesksAndComeBackInTurn) {
    Play play{{.owned = {"desk2", "desk3"}}};
    play.Wait(2);
    PaperToMoneyTable& first = Desk("desk3");
    PaperToMoneyTable& second = Desk("desk2");
    const Ref<MonitorInstance> monitor = first.Self().FindInChildren<MonitorInstance>();
    const Vec3 place = monitor->Self().Position();
    const WorkerUI& bubble = *first.Self().FindInChildren<WorkerUI>();

    Deliver(first, 3);
    // The first desk is reported twice on purpose. The duplicate must not stop either desk from
    // getting its monitor back.
    for (PaperToMoneyTable* desk : {&first, &first, &second}) BreakMonitor(*desk);
    play.Wait(0.5);
    EXPECT_EQ(Doing(first), "Angry");
    EXPECT_TRUE(bubble.paperUi->IsActive() && bubble.targetIndicator->IsEnabled());

    // A new model is no repair.
    CurrentOffice().upgradeSystem->Buy(OfficeDataName::MonitorBrekChanceLevel, UpgradeSystem::Payment::Ad);
    play.Wait(0.1);
    EXPECT_EQ(ShownModel(monitor->Self()), "items/monitor2_broken");

    ASSERT_TRUE(play.RunUntil([&] { return !monitor->Self().IsInside(first.Self()); }));
    play.Wait(3);
    EXPECT_TRUE(bubble.paperUi->IsActive() && !bubble.targetIndicator->IsEnabled());
    // A broken desk uses up no paper. All three sheets are still there and are paid for after the
    // repair.
    EXPECT_EQ(first.paperHolder->Count(), 3);

    ASSERT_TRUE(play.RunUntil([&] { return first.canWork; }, 40));
    play.Wait(4);
    EXPECT_EQ(ShownModel(monitor->Self()), "items/monitor2");
    EXPECT_LT(glm::distance(monitor->Self().Position(), place), 0.6f);
    EXPECT_FALSE(bubble.paperUi->IsActive());
    EXPECT_EQ(first._tokenHolder->TokensAmount, 3 * TokenWorth());

    EXPECT_TRUE(play.RunUntil([&] { return second.canWork; }, 50));
}

TEST(LongRepair, MonitorsBreakOnlyOnceToldToAndARepairedDeskIsSparedForAWhile) {
    Play play{{.owned = {"desk3"}}};
    play.Wait(0.1);
    CurrentOffice().upgradeSystem->monitordata = {.Level = 1, .breackChance = 1, .workTime = 1};
    const PaperToMoneyTable& desk = Desk("desk3");
    // With a certain chance of breaking, only this flag can keep the monitor whole for the next 8
    // seconds.
    TableItemBreakController::Instance()->canStart = false;
    play.Wait(8);
    EXPECT_TRUE(desk.canWork);

    Simulation::Schedule<StartItemBreaking>();
    ASSERT_TRUE(play.RunUntil([&] { return !desk.canWork; }, 2));
    ASSERT_TRUE(play.RunUntil([&] { return desk.canWork; }, 40));
    const double repairedAt = Time::Now();
    ASSERT_TRUE(play.RunUntil([&] { return !desk.canWork; }, 20));
    // Accepts 14.8 to 16.2 seconds of rest. The limit of 20 above is longer, so a late break fails
    // here with its measured time.
    EXPECT_NEAR(Time::Now() - repairedAt, 15.5, 0.7);
}

} // namespace
} // namespace Quillmont
