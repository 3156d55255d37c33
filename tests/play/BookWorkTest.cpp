/*
 * Plays the paper-to-book chain in a running simulation, from printed sheets through binder and
 * genre desk to the storage racks, the trucks and the money they bring. Each test first starts a
 * Play, often on a prepared save, because the helpers look up the office model that belongs to the
 * running game. Apart from one long playthrough on foot, tests drop sheets or boxes straight onto
 * a stack, let time pass through Play, then read stacks, saved counters and truck pay. A few desks
 * are assembled by hand from loose stacks and zones.
 */
#include "content/templates/StationUpgrades.h"
#include "engine/ui/Text.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/boosters/StationBoosters.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/FileTables.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/TakeAwayDesk.h"
#include "game/stations/WhiteBooksToCharBooks.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "game/storage/StorageManager.h"
#include "game/storage/TruckController.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "packages/ads/AdsController.h"
#include "packages/economy/Configuration.h"
#include "support/Play.h"
#include "support/StackRig.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

StorageManager& Storage() {
    return *Office().storageManager;
}

// This is the money lying on the delivery table, not the player's cash. It keeps adding up from
// truck to truck until someone collects it.
int TruckPay() {
    return Storage().boxToMoneyDelieryTable->_tokenHolder->TokensAmount;
}

// A box is worth three times the office's normal currency amount, so a load of 20 boxes pays 60
// times that amount.
int PayFor(int boxes) {
    return 3 * boxes * CurrentOffice().normalCurrency.Amount;
}

void PutBoxes(BoxHolder& stack, BookTypeOffice1 type, int count) {
    for (int i = 0; i < count; ++i) {
        BoxInstance& box = Office().boxFactory.Create();
        box.GetBook(type);
        stack.Push(box);
    }
    // The message names the stack as a whole, so it goes out once, after the last push, and covers
    // the full batch.
    Simulation::Schedule<BoxTransportToHolderStart>().toHolder = stack;
}

void PutSheets(PaperHolder& stack, int count) {
    for (int i = 0; i < count; ++i) stack.Push(Office().paperPool->Request());
    Simulation::Schedule<PaperTransportToHolderStart>().toHolder = stack;
}

// Every loose stack hangs under the scene root with the same name and place, so keep the returned
// reference: a lookup by name could not tell two of them apart.
template <class Stack>
Stack& LooseStack(int capacity = kUnlimited) {
    return AddStack<Stack>(Scenes::Root(), "loose", kZero, "plain_column", capacity);
}

// Goes rack by rack and, within a rack, in stack order, so a test can compare the exact filling
// order and not just the totals.
std::vector<BookTypeOffice1> Shelved() {
    std::vector<BookTypeOffice1> types;
    for (const auto& rack : Storage().boxStorageList) {
        for (const auto& box : rack->_boxHolder->Items()) types.push_back(box->bookType);
    }
    return types;
}

TEST(LongBookWork, IsPlayedByHandFromTheFirstPrinterToAPaidTruck) {
    // The save holds all but the last of the money, which has to be earned.
    Play play;
    int prices = 0;
    for (const char* id : {"printer_100", "desk1", "bookPart", "printer_5k_part2", "binder1", "scienceDesk"}) {
        prices += Configuration::Load().GetPlayerInventoryItem(id)->Price->Amount;
    }
    // The six prices less 10 leave the player short by 10, so the last purchase depends on money
    // taken at desk1 in between.
    Balance::IncreamentCash(prices - 10, "save");
    const auto buy = [&play](const std::string& id) {
        play.WalkTo("zones/" + id);
        // The same id names the zone and the saved flag, and the flag turning 1 proves the
        // purchase went through.
        ASSERT_TRUE(play.RunUntil([&id] { return Store::GetInt(id) == 1; })) << id;
        play.Wait(1.5);
    };
    const OfficeLayout plan("office1");
    const auto visit = [&](std::string_view station, std::string_view zone, double seconds) {
        play.WalkTo(plan.Station(station).Zone(zone).center);
        play.Wait(seconds);
    };

    buy("printer_100");
    buy("desk1");
    visit("printer1", "send", 6);
    visit("desk1", "receive", 8);
    visit("desk1", "cash", 4);
    for (const char* id : {"bookPart", "printer_5k_part2", "binder1", "scienceDesk"}) buy(id);
    // The save's missions were done before there was a storage, so only a new start lets the trucks load.
    play.Restart();
    AdsController::RemoveAds(true);

    // Ten rounds are only an upper limit. The loop ends as soon as the first truck holds a box, as
    // loading has then begun.
    for (int round = 0; round < 10; ++round) {
        for (int trip = 0; trip < 2; ++trip) {
            visit("bookPrinter", "send", 4);
            visit("binder1", "receive", 2);
        }
        visit("binder1", "send", 4);
        visit("scienceDesk", "receive", 2);
        visit("scienceDesk", "send", 8);
        visit("storage", "receive", 5);
        if (Storage().truckController->truckList.at(0)->_bookHolder->HasBox()) break;
    }
    ASSERT_TRUE(play.RunUntil([] { return TruckPay() == PayFor(20); }, 20));
    // The cash is read before the walk to the table, so the difference is exactly the pay for one
    // load of 20 boxes.
    const int before = play.Cash();
    visit("deliveryTable", "cash", 3);
    EXPECT_EQ(play.Cash(), before + PayFor(20));
    EXPECT_EQ(Store::GetInt("FullStorage"), 1);
}

TEST(BindingMachine, MakesABoxOfEveryThirdSheetAcrossRuns) {
    Play play{{.owned = {"bookPart", "binder1"}}};
    play.Wait(0.1);
    PaperToBoxTable& binder = *Office().getBoxZoneList.at(0);
    PutSheets(*binder.paperHolder, 2);
    play.Wait(2);
    // Two sheets are one short of a box. They must leave the tray and yet start nothing, so the
    // binder has to remember them until more arrive.
    EXPECT_FALSE(binder.paperHolder->HasPaper() || binder.Hasbook() || binder.IsConverting());
    PutSheets(*binder.paperHolder, 5);
    play.Wait(4);
    // The 2 remembered sheets and the 5 new ones make 7, which is two boxes of three with one
    // sheet over. Counting the second batch alone would give just one box.
    ASSERT_EQ(binder._TableboxHolder->Count(), 2);
    EXPECT_EQ(binder._TableboxHolder->Top()->bookType, WhiteBook);
}

TEST(BindingMachine, HandsABoxOnlyToAStackThatTakesIt) {
    Play play{{.owned = {"bookPart", "binder1"}}};
    play.Wait(0.1);
    PaperToBoxTable& binder = *Office().getBoxZoneList.at(0);
    PutBoxes(*binder._TableboxHolder, WhiteBook, 6);
    const struct {
        BookTypeOffice1 type;
        int capacity, taken;
    } cases[] = {{ScienceBook, 1, 0}, {WhiteBook, 0, 0}, {WhiteBook, 1, 1}, {AllCharBooks, 1, 1}, {None, 1, 1}};
    for (const auto& [type, capacity, taken] : cases) {
        auto& target = LooseStack<BoxHolder>(capacity);
        target._inputBookType = type;
        const int before = binder._TableboxHolder->Count();
        binder.Transport(target);
        EXPECT_EQ(target.Count(), taken) << NameOf(type);
        EXPECT_EQ(binder._TableboxHolder->Count(), before - taken) << NameOf(type);
    }
}

TEST(BindingMachine, EachKeepsItsOwnLevel) {
    // Only binder1 has a saved level, so its rate must exceed that of the second binder, which
    // would match it if the level were shared.
    Play play{{.owned = {"bookPart", "binder1", "scienceDesk", "binder2"}, .store = {{"binder1UNLOCKED", 2}}}};
    play.Wait(0.1);
    EXPECT_GT(Office().getBoxZoneList.at(0)->data.rate, Office().getBoxZoneList.at(1)->data.rate);
}

TEST(GenreDesk, WritesEveryBoxAndLeavesNoGapInItsPile) {
    Play play{{.owned = {"bookPart", "magicDesk"}}};
    play.Wait(1);
    WhiteBooksToCharBooks& desk = *Office().getCharBookZoneList.at(0);
    PutBoxes(*desk.whiteBookHolder, WhiteBook, 1);
    // The first box gets a head start of 0.2 seconds, so the next two arrive while the desk is
    // already busy with it.
    play.Wait(0.2);
    PutBoxes(*desk.whiteBookHolder, WhiteBook, 2);
    play.Wait(1);
    EXPECT_NEAR(desk.whiteBookHolder->ObjectAt(1).LocalPosition().y, 0, 0.01);
    play.Wait(6);
    EXPECT_EQ(desk._TableboxHolder->Count(), 2);
    // The third box must be finished between 7.2 and 7.9 seconds after the first was put down: 0.2
    // + 1 + 6 seconds still show two, and 0.7 more show three.
    play.Wait(0.7);
    ASSERT_EQ(desk._TableboxHolder->Count(), 3);
    EXPECT_EQ(desk._TableboxHolder->Top()->bookType, MagicBook);
}

TEST(TakeAwayDesk, KeepsItsPaperFromAFullOrClosedStack) {
    Play play;
    // The desk is never shown. The test calls Transport directly, so no zone or player is needed.
    Object& root = Scenes::Root().AddChild("desk").Hide();
    auto& desk = root.Add<TakeAwayDesk>();
    desk.paperHolder = LooseStack<PaperHolder>();
    PutSheets(*desk.paperHolder, 3);
    auto& target = LooseStack<PaperHolder>(1);
    target.cantPush = true;
    desk.Transport(target);
    EXPECT_EQ(target.Count(), 0);
    target.cantPush = false;
    desk.Transport(target);
    // The second call finds the single place taken, so it must leave the paper where it is: 3
    // sheets less 1 makes 2.
    desk.Transport(target);
    EXPECT_EQ(target.Count(), 1);
    EXPECT_EQ(desk.paperHolder->Count(), 2);
}

TEST(FileDesks, TurnSheetsIntoFilesAndFilesIntoCash) {
    Play play;
    // The zones lie far off from the origin, which leaves the moving of files to the Transport
    // calls below.
    const Area nowhere({0, 0, 100}, 1, 1);
    // The root stays hidden while stacks, zones and recipe are assigned, and is shown once both
    // desks are complete, so neither starts with a null reference.
    Object& root = Scenes::Root().AddChild("desks").Hide();
    auto& maker = root.Add<PaperToFileTable>();
    maker.paperHolder = LooseStack<PaperHolder>();
    maker._fileHolder = LooseStack<FileHolder>();
    maker._paperHolderZone = AddZone<PaperHolderZoneReceive>(root, "paper", nowhere);
    maker._fileHolderZone = AddZone<FileHolderZoneSend>(root, "out", nowhere);
    maker._fileFactory.recipe = {"file", BuildFile};
    auto& seller = root.Add<FileToMoneyTable>();
    seller._fileHolder = LooseStack<FileHolder>();
    seller._fileHolderZone = AddZone<FileHolderZoneReceive>(root, "in", nowhere);
    seller._tokenHolder = LooseStack<TokenHolder>();
    seller.makeToken = root.Add<MakeToken>();
    root.Show();

    PutSheets(*maker.paperHolder, 2);
    play.Wait(4.2);
    // Two sheets make two files, so the third call meets an empty stack and must add nothing. The
    // seller ends with two tokens, not three.
    for (int i = 0; i < 3; ++i) maker.Transport(*seller._fileHolder);
    play.Wait(4.2);
    EXPECT_EQ(seller._tokenHolder->TokensCount(), 2);
    EXPECT_EQ(seller._tokenHolder->TokensAmount, 2 * CurrentOffice().normalCurrency.Amount);
}

TEST(WhiteBookTable, RunsAtTheTopRateDuringFever) {
    Play play;
    Object& root = Scenes::Root().AddChild("binder", {0, 0, 100}).Hide();
    const StationLayout layout = OfficeLayout("office1").Station("binder1");
    auto& table = root.Add<PaperToWhiteBookTable>();
    table.paperHolder = LooseStack<PaperHolder>();
    table._paperHolderZone = AddZone<PaperHolderZoneReceive>(root, "in", layout.LocalZone("receive"));
    table._boxHolderZone = AddZone<BoxHolderZoneSend>(root, "out", layout.LocalZone("send"));
    table.upgradeZoneView = AddBinderUpgrades(root, layout, table);
    // With the StationBooster off, the ActiveBoosterReaction assigned next is left to pass on the
    // fever events.
    root.Get<StationBooster>().SetEnabled(false);
    table.activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    table.feverModeParticle = root.AddChild("fever").Hide();
    root.Show();
    play.Wait(0.1);
    const float ownRate = table.data.rate;

    Simulation::Schedule<ActiveFeverModeEvent>();
    play.Wait(0.1);
    EXPECT_GT(table.data.rate, ownRate);
    Simulation::Schedule<DeactiveFeverModeEvent>();
    play.Wait(0.1);
    EXPECT_EQ(table.data.rate, ownRate);
    // This kind of table must not enter itself in the office's list of box zones.
    EXPECT_TRUE(Office().getBoxZoneList.empty());
}

TEST(Storage, RefillsItsRacksByGenreAndForgetsWhatDoesNotFit) {
    Play play{{.owned = {"bookPart"},
               .store = {{"ScienceBookCounter", 13}, {"MagicBookCounter", 5}, {"ComicBookCounter", 900}}}};
    std::vector<BookTypeOffice1> expected(13, ScienceBook);
    // The second resize keeps the 13 science boxes and appends 5 magic ones to reach 18; the third
    // fills whatever room is left with comics.
    expected.resize(18, MagicBook);
    expected.resize(size_t(Storage().GetStorageCapacity()), ComicBook);
    play.Frames(2);
    EXPECT_EQ(Shelved(), expected);
    // The saved 900 comics are cut down to those that found a place, so the surplus does not come
    // back at the next start.
    EXPECT_EQ(Store::GetInt("ComicBookCounter"), Storage().GetStorageCapacity() - 18);
}

TEST(Storage, LosesNoBoxThatWaitsForRoomWhileATruckLoads) {
    Play play{{.owned = {"bookPart"}, .store = {{"ScienceBookCounter", 24}}}};
    play.Frames(2);
    PutBoxes(*Storage().storageBoxHolder, MusicBook, 15);
    ASSERT_TRUE(play.RunUntil([] { return TruckPay() == PayFor(20); }, 20));
    // 24 boxes from the save and 15 new ones make 39. The truck takes 20, and the remaining 19
    // must all be on the racks, including those that had to wait.
    EXPECT_EQ(Shelved().size(), 19u);
    const auto before = Shelved();
    play.Restart();
    play.Frames(2);
    // A restart refills the racks genre by genre, so the order may change while the boxes
    // themselves must not.
    EXPECT_TRUE(std::ranges::is_permutation(Shelved(), before));
}

TEST(Trucks, WaitForAWholeLoadOfTheSizeThatTheyShowAfterARestart) {
    Play play{{.owned = {"bookPart"}, .store = {{"ScienceBookCounter", 19}}}};
    play.Wait(6);
    // 19 boxes are one short of a load, so even after 6 seconds none may have left the racks.
    EXPECT_EQ(Storage().GetCurrentStorageAmount(), 19);
    const Ref<Truck> head = Storage().truckController->truckList.at(0);
    EXPECT_EQ(head->amountTxt->GetText(), "20");

    PutBoxes(*Storage().storageBoxHolder, MagicBook, 1);
    ASSERT_TRUE(play.RunUntil([] { return TruckPay() == PayFor(20); }, 20));
    play.Wait(3);
    // The truck was kept by reference because the list turns: once it has driven off, the one that
    // was at index 0 waits, emptied, at the back.
    EXPECT_EQ(Storage().truckController->truckList.back(), head);
    EXPECT_TRUE(head->_bookHolder->IsEmpty());
}

TEST(Trucks, TheFirstIsWatchedAndThenGivesControlBackForGood) {
    Play play{{.owned = {"bookPart"}, .mission = "OnBoardFillTruck", .store = {{"ScienceBookCounter", 24}}}};
    play.Frames(2);
    PutBoxes(*Storage().storageBoxHolder, ScienceBook, 20);
    ASSERT_TRUE(play.RunUntil([] { return Storage().truckCam->IsActive(); }));
    EXPECT_FALSE(CurrentOffice().player->canControllByUser);

    // The first truck during this mission takes 15 boxes, not 20. Of the 44 boxes in all, 29
    // remain, enough for the ordinary load of 20 awaited at the end.
    ASSERT_TRUE(play.RunUntil([] { return TruckPay() == PayFor(15); }, 20));
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_FALSE(Storage().truckCam->IsActive());
    EXPECT_TRUE(TruckController::IsOnboarded());
    // Nobody collects in between, so the table holds the pay for both loads, 35 boxes together.
    EXPECT_TRUE(play.RunUntil([] { return TruckPay() == PayFor(15 + 20); }, 20));
}

} // namespace
} // namespace Quillmont
