/*
 * Exercises shelves, desks, the desk manager, the unlock order and the restocking of shelves
 * without building a whole office. The fixture provides the items and makes Office3 the current
 * office, and its helpers spawn the carriers and desks that the tests need. Handing over a book is
 * a pop from one holder and a push onto another, so the tests count the books at the ends to show
 * that none is lost. The restocking test lets frames run until the shelves settle instead of
 * calling the stations itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "content/templates/Items.h"
#include "content/templates/ShelfAreas.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeManager.h"
#include "game/library/AutoBookGenerator.h"
#include "game/library/Desks.h"
#include "game/library/LibraryStations.h"
#include "game/library/UnlockSortManager.h"
#include "game/office/Office3Controller.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr Vec3 kFarAway{100, 0, 0};

struct LibraryStations : testing::Test {
    LibraryStations() {
        ProvideItemsOutsideAnOffice();
        CurrentOffice().officeInitData = OfficeManager::Load().GetOffice(OfficeName::Office3);
    }

    // Spawns a carrier with room for `capacity` books that starts with `count` science books. Its
    // holder is reached through `stack`.
    static auto& Books(int capacity, int count) {
        return SpawnCarrier<BookInstance, BookHolder>(kFarAway, false, capacity, count,
                                                      [](Object& root) { BuildBook(root, ScienceBook); });
    }
    /// A desk at `at` with one reading place that holds `books`, as a reader leaves it.
    DeskController& NewDesk(const Vec3& at, int books) {
        auto& desk = run.Spawn([](Object&) {}).SetPosition(at).Add<DeskController>();
        Object& place = desk.Self().AddChild("place");
        auto& model = place.Add<DeskModel>();
        model.PlaceHolder = place;
        // The holder belongs to a separate carrier with a capacity of 1, so a place that has one
        // book is full.
        model.bookHolder = Books(1, books).stack;
        desk.Desks.emplace_back(model);
        return desk;
    }

    TestRuntime run;
};

// A target that is full or blocked gets nothing, and the book stays where it was: two zones may ask for one carrier.
TEST_F(LibraryStations, AShelfAndADeskHandABookOnlyToAStackWithRoomAndThePlaceIsThenFree) {
    auto& shelf = run.Spawn([](Object& root) { BuildLibraryShelf(root, ScienceBook); }).Get<Office3BookShelf>();
    shelf.Initialized(ScienceBook);
    shelf._bookHolder->Push(*Books(1, 1).stack->Pop());
    auto& full = Books(1, 1);
    auto& blocked = Books(2, 0);
    blocked.stack->cantPush = true;
    auto& reader = Books(1, 0);
    for (BookHolder* target : {full.stack.Get(), blocked.stack.Get()}) {
        shelf.Transport(*target);
        EXPECT_EQ(shelf._bookHolder->Count(), 1);
    }
    shelf.Transport(*reader.stack);
    EXPECT_EQ(reader.stack->Count(), 1);
    EXPECT_EQ(shelf._bookHolder->Count(), 0);

    DeskController& desk = NewDesk(kFarAway, 1);
    DeskModel& place = *desk.Desks[0];
    place.isReserved = true;
    auto& worker = Books(1, 0);
    // While cantPush is set on the place's own holder, its book may not be taken. Only the
    // handover that succeeds frees the place: it clears isReserved, leaves cantPush set, and lets
    // GetEmptyPlaceModel offer the place again. A refused one must leave the book where it is.
    place.bookHolder->cantPush = true;
    place.Transport(*worker.stack);
    EXPECT_EQ(worker.stack->Count(), 0) << "taken while the reader reads";
    place.bookHolder->cantPush = false;
    place.Transport(*full.stack);
    EXPECT_EQ(place.bookHolder->Count(), 1) << "popped onto a full stack";
    place.Transport(*worker.stack);
    EXPECT_EQ(worker.stack->Count(), 1);
    EXPECT_FALSE(place.isReserved);
    EXPECT_TRUE(place.bookHolder->cantPush);
    EXPECT_EQ(desk.GetEmptyPlaceModel().Get(), &place);
}

TEST_F(LibraryStations, AReaderIsGivenTheNearestDeskWithAFreePlaceAndTheEarlierOfTwoAsNear) {
    DeskManager& manager = run.Spawn([](Object&) {}).Add<DeskManager>();
    DeskController& left = NewDesk({-2, 0, 0}, 0);
    DeskController& right = NewDesk({2, 0, 0}, 0);
    DeskController& near = NewDesk({0, 0, 1}, 0);
    for (DeskController* desk : {&left, &right, &near}) manager.AddDeskToManager(*desk);

    // From z = 0.5 the near desk is 0.5 away and the side desks about 2.06. Once near is reserved,
    // the side desks are both exactly 2 from the origin, and the one that was added first wins.
    EXPECT_EQ(manager.GetEmptyDesk({0, 0, 0.5f})->controller.Get(), &near);
    near.Desks[0]->isReserved = true;
    const auto tie = manager.GetEmptyDesk(kZero);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->controller.Get(), &left) << "the one placed first";
    EXPECT_EQ(tie->placeHolderTransform.Get(), &left.Desks[0]->Self());
    left.Desks[0]->isReserved = right.Desks[0]->isReserved = true;
    EXPECT_FALSE(manager.GetEmptyDesk(kZero));
}

TEST_F(LibraryStations, TheSortManagerOffersEachShelfGroupAfterTheLastAndItsDesksAfterItsShelves) {
    Object& zones = run.Spawn([](Object&) {});
    const auto zone = [&](const char* name) { return Ref<Object>(zones.AddChild(name)); };
    const Ref<Object> shelves1 = zone("shelves1"), desk1a = zone("desk1a"), desk1b = zone("desk1b");
    const Ref<Object> shelves2 = zone("shelves2"), desk2a = zone("desk2a");
    auto& order = run.Spawn([&](Object& root) {
                         root.Add<UnlockSortManager>().UnlockableLists = {
                             {.zoneNumber = "1", .zonesDesk = {desk1a, desk1b}, .unlockZone = shelves1},
                             {.zoneNumber = "2", .zonesDesk = {desk2a}, .unlockZone = shelves2}};
                     })
                      .Get<UnlockSortManager>();
    // Names the active zones in a fixed order, so one string comparison checks both what is shown
    // and what must still be hidden.
    const auto shown = [&] {
        std::string names;
        for (const Ref<Object>& each : {shelves1, desk1a, desk1b, shelves2, desk2a}) {
            if (each->IsActive()) names += each->name + " ";
        }
        return names;
    };
    const auto shelvesPlaced = [&](const Ref<Object>& placed) {
        ShelfUnlockEvent message;
        message.UnlockZone = placed;
        order.ActivateNextShelfZone(message);
    };
    const auto deskPlaced = [&](const Ref<Object>& placed) {
        DeskUnlockEvent message;
        message.UnlockZone = placed;
        order.ActivateNextDeskZone(message);
    };
    run.Frames(3);
    EXPECT_EQ(shown(), "shelves1 ");
    // Placing the first shelves offers two zones at once: the first desk of that group and the
    // shelves of the next. The desks of a group then follow one by one, so desk1b appears only
    // after desk1a is placed.
    shelvesPlaced(shelves1);
    EXPECT_EQ(shown(), "shelves1 desk1a shelves2 ");
    deskPlaced(desk1a);
    EXPECT_EQ(shown(), "shelves1 desk1a desk1b shelves2 ");
    deskPlaced(desk1b);
    shelvesPlaced(shelves2);
    EXPECT_EQ(shown(), "shelves1 desk1a desk1b shelves2 desk2a ");
    EXPECT_TRUE(order.UnlockableLists[1].isUnlocked);
}

// Both shelves of a genre start with a book each. One that runs out takes a spare book of its genre, never another
// shelf's last, which that shelf would take straight back, the one staying empty for good while the book went to and
// fro; it makes a new one when no shelf has a spare. Then the shelves stay as they are.
TEST_F(LibraryStations, AShelfThatRunsOutTakesOnlyASpareBookOfItsGenreAndThenTheShelvesStayStill) {
    const auto store = std::make_shared<Office2Model>();
    ProvideBooks(*store);
    Simulation::SetModel(store);
    const auto shelf = [&](BookTypeOffice1 genre, BookFactory& books) -> BookHolder& {
        auto& built = run.Spawn([genre](Object& root) { BuildLibraryShelf(root, genre); }).Get<Office3BookShelf>();
        built.Initialized(genre);
        auto& generator = built.Self().Add<RestockingBookGenerator>();
        generator._factory = &books;
        generator._holder = built._bookHolder;
        return *built._bookHolder;
    };
    BookHolder& first = shelf(ScienceBook, store->scienceBookFactory);
    BookHolder& second = shelf(ScienceBook, store->scienceBookFactory);
    BookHolder& other = shelf(MagicBook, store->magicBookFactory);
    const auto counts = [&] { return std::array{first.Count(), second.Count(), other.Count()}; };
    // Gives the restocking half a second and then asks for 30 frames without a change. A book that
    // wandered between shelves would alter a count in that time, and the result would be -1
    // throughout, which no expectation matches.
    const auto settled = [&] {
        run.Wait(0.5);
        const auto then = counts();
        for (int frame = 0; frame < 30; ++frame) {
            run.Frames();
            if (counts() != then) return std::array{-1, -1, -1};
        }
        return then;
    };
    const auto read = [&](BookHolder& from) { from.Pop()->Self().Destroy(); };

    ASSERT_EQ(settled(), (std::array{1, 1, 1}));
    // The magic shelf now has 3 books, but spares of another genre must not be taken. The second
    // science shelf has only its last book, so the emptied one gets a new book and the counts are
    // 1, 1 and 3.
    for (int i = 0; i < 2; ++i) other.Push(store->magicBookFactory.Create(kFarAway));
    read(first);
    ASSERT_EQ(settled(), (std::array{1, 1, 3})) << "a new book: the other science shelf has none to spare";
    // The second shelf rises from 1 to 3 and has two to spare. The emptied shelf takes one of
    // them, which leaves 3 - 1 = 2. The science books still number 3 in all, where a new book
    // would have made them 4.
    for (int i = 0; i < 2; ++i) second.Push(store->scienceBookFactory.Create(kFarAway));
    read(first);
    EXPECT_EQ(settled(), (std::array{1, 2, 3})) << "a spare taken, and no new book";
}

} // namespace
} // namespace Quillmont
