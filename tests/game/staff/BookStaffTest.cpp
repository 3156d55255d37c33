/*
 * Runs shelf helpers and truck helpers through whole rounds between a truck, storages, shelves and
 * a trash. A test first adds its stops to the shared rounds, then hires helpers and steps the
 * runtime until a state or a stock is reached or the time limit ends the wait. Books flow from the
 * truck to the storages and on to the shelves, because each zone admits a single kind of carrier.
 * The helpers ask for the rounds through a function, so changes made to them during a test reach
 * helpers who are already at work.
 */
#include <gtest/gtest.h>

#include "content/templates/Helpers.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/stacks/RecycleBins.h"
#include "game/staff/BookStorageToShelfHelper.h"
#include "game/staff/TruckToStorageHelper.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;
using Station = PlainCarrier<BookInstance, BookHolder>;

constexpr int kHelperCapacity = 4;

// Searches for the name with "::" before it, so a state is not mistaken for another whose longer
// name merely ends the same way. A name that continues after the match would still be accepted.
bool IsIn(const Component& helper, std::string_view state) {
    return helper.Self().Get<StaffGraph>().CurState().find(fmt::format("::{}", state)) != std::string::npos;
}

/// A small store on a bare floor: stocks with a receive zone on their left and a send zone on their right, a trash,
/// and a truck that is always parked.
struct BookStaff : testing::Test {
    BookStaff() {
        ProvideItemsOutsideAnOffice();
        AddGround(run.Spawn([](Object&) {}), {80, 80});
        // Set here so that it is in place before a helper is hired. The tests rely on a load of
        // four, and the one that needs six changes it before its first hire.
        upgrades.helperData = {6, kHelperCapacity};
        CurrentOffice().upgradeSystem = upgrades;
        auto& goat = AddZone<RecycleGoatZone>(Scenes::Root(), "trash", {{0, 0, -20}, 3, 3});
        // The trash needs a holder of its own. It has no genre and no limit, so it can take
        // whatever the helpers could not place.
        goat.SetHolder(*Stock(kZero, None, 0, kUnlimited).stack);
        goat.ps = AddEffect(goat.Self(), "smoke");
        goat.anim = goat.Self().Add<Animator>("goat");
        rounds.trash = goat;
    }

    static Station& Stock(const Vec3& at, BookTypeOffice1 genre, int count, int capacity) {
        // The carrier stands 30 units behind its stop, away from the zones where the helpers walk.
        // It starts empty and without a builder, because the books are added below with their
        // genre.
        auto& stock = SpawnCarrier<BookInstance, BookHolder>(at + Vec3(0, 0, 30), false, capacity, 0, {});
        stock.testsTarget = true;
        stock.stack->type = genre;
        for (int i = 0; i < count; ++i) AddBook(*stock.stack, genre);
        return stock;
    }
    static void AddBook(BookHolder& stack, BookTypeOffice1 genre) {
        stack.Push(Instantiate({"book", [genre](Object& book) { BuildBook(book, genre); }}).Get<BookInstance>());
    }
    /// Takes books from `from` and gives them to `to`.
    static BookStop Stop(const Vec3& at, BookTypeOffice1 genre, int count, int capacity, BookCarrierKind from,
                         BookCarrierKind to) {
        Station& stock = Stock(at, genre, count, capacity);
        // The two zones lie six units apart, on either side of the stop, so a helper has to go to
        // the proper side for what he wants to do.
        auto& receive = AddZone<BookHolderZoneReceive>(Scenes::Root(), "receive", {at + Vec3(-3, 0, 0), 3, 3});
        receive.SetBoxHolder(*stock.stack);
        // With one kind allowed per zone, a helper who crosses a zone meant for others on his way
        // neither gives nor gets books there.
        receive.canReceiveFrom = {from};
        auto& send = AddZone<BookHolderZoneSend>(Scenes::Root(), "send", {at + Vec3(3, 0, 0), 3, 3});
        send.SetTransporter(stock);
        send.canSendTo = {to};
        return {stock.stack, receive, send};
    }
    void AddStorage(const Vec3& at, BookTypeOffice1 genre, int count, int capacity = 20) {
        rounds.storages.push_back(
            Stop(at, genre, count, capacity, BookCarrierKind::TruckHelper, BookCarrierKind::ShelfHelper));
    }
    void AddShelf(const Vec3& at, BookTypeOffice1 genre, int count, int capacity) {
        rounds.shelves.push_back(
            Stop(at, genre, count, capacity, BookCarrierKind::ShelfHelper, BookCarrierKind::Customer));
    }
    void ParkTruck(const std::vector<BookTypeOffice1>& load) {
        // The truck has no genre of its own, so its stop starts empty and the mixed load is added
        // book by book. No player is spawned to refill it, so its stock can only shrink.
        rounds.truck = Stop({0, 0, 15}, None, 0, kUnlimited, BookCarrierKind::Player, BookCarrierKind::TruckHelper);
        rounds.truckParked = true;
        for (const BookTypeOffice1 genre : load) AddBook(*rounds.truck->stock, genre);
    }

    template <class Helper>
    Helper& Hire(const std::function<void(Object&)>& build, const Vec3& at = {0, 0, 5}) {
        auto& helper = run.Spawn(build).Get<Helper>();
        helper.Self().SetPosition(at);
        // Returns a copy of the fixture's rounds as they are at the time of the call. A helper
        // thus sees stops added after he was hired, and changing the copy leaves the fixture
        // alone.
        helper.rounds = [this] { return rounds; };
        return helper;
    }
    TruckToStorageHelper& HireTruckHelper(const Vec3& at = {0, 0, 5}) {
        return Hire<TruckToStorageHelper>(BuildTruckToStorageHelper, at);
    }
    BookStorageToShelfHelper& HireShelfHelper(BookTypeOffice1 genre) {
        return Hire<BookStorageToShelfHelper>([genre](Object& root) { BuildBookStorageToShelfHelper(root, genre); });
    }

    // Goes by the type of each book and not by that of the stack, so it also works for mixed loads
    // in a helper's hands.
    static int CountOf(const BookHolder& stack, BookTypeOffice1 genre) {
        int count = 0;
        for (int i = 0; i < stack.Count(); ++i) count += stack.At(i)->type == genre;
        return count;
    }

    TestRuntime run;
    UpgradeSystem upgrades;
    BookRounds rounds;
};

TEST_F(BookStaff, AShelfHelperWaitsForHisGenreThenStocksItsEmptiestShelvesAndTrashesWhatNoneTakes) {
    AddStorage({-10, 0, 0}, MagicBook, 8);
    AddShelf({10, 0, 0}, ScienceBook, 0, 3);
    auto& helper = HireShelfHelper(ScienceBook);
    // One frame passes before the checks begin, so the idle state is required from the second
    // frame on.
    run.Frames();
    for (int frame = 0; frame < 180; ++frame) {
        run.Frames();
        ASSERT_TRUE(IsIn(helper, "BookStorageToShelfHelper_IdleState")) << "there is no science storage";
    }
    EXPECT_TRUE(helper._bookHolder->IsEmpty());

    // From here the sums are six books for five places: the shelves have room for 3 and 2. The
    // first load of four gives three to the empty shelf and one to the other. The second load is
    // the last two, of which one fills the remaining place and one is left for the trash.
    AddStorage({-10, 0, 10}, ScienceBook, 6);
    AddShelf({10, 0, 10}, ScienceBook, 1, 3);
    ASSERT_TRUE(run.RunUntil([&] { return IsIn(helper, "BookStorageToShelfHelper_SendBookState"); }, 20));
    EXPECT_EQ(helper._bookHolder->Count(), kHelperCapacity);
    ASSERT_TRUE(run.RunUntil([&] { return rounds.shelves[0].IsFull() && rounds.shelves[1].IsFull(); }, 30))
        << "the rest of his stack goes to the other science shelf";
    EXPECT_EQ(CountOf(*rounds.storages[0].stock, MagicBook), 8) << "magic books are not his";
    ASSERT_TRUE(run.RunUntil(
        [&] { return rounds.storages[1].stock->IsEmpty() && IsIn(helper, "BookStorageToShelfHelper_IdleState"); }, 60));
    EXPECT_TRUE(helper._bookHolder->IsEmpty()) << "what no science shelf had room for went to the trash";
}

TEST_F(BookStaff, ATruckHelperUnloadsGenreByGenreAndTrashesWhatNoStorageTakes) {
    // Both science books of the load are bound for the trash, because the only science storage is
    // full from the start.
    AddStorage({-10, 0, 0}, ScienceBook, 2, 2);
    AddStorage({0, 0, 0}, MagicBook, 0);
    AddStorage({10, 0, 0}, ComicBook, 0, 3);
    ParkTruck({ScienceBook, MagicBook, ComicBook, ScienceBook});
    auto& helper = HireTruckHelper();
    ASSERT_TRUE(run.RunUntil([&] { return IsIn(helper, "TruckToStorageHelper_MoveToSendBookZoneState"); }, 20));
    EXPECT_EQ(helper._bookHolder->Count(), kHelperCapacity);
    ASSERT_TRUE(run.RunUntil([&] { return IsIn(helper, "BookTrashDropState"); }, 40));
    // Checked as soon as he is seen at the trash: the magic and the comic book have been
    // delivered, and both science books are still in his hands.
    EXPECT_EQ(CountOf(*rounds.storages[1].stock, MagicBook), 1);
    EXPECT_EQ(CountOf(*rounds.storages[2].stock, ComicBook), 1);
    EXPECT_EQ(CountOf(*helper._bookHolder, ScienceBook), 2);
    EXPECT_TRUE(run.RunUntil(
        [&] { return helper._bookHolder->IsEmpty() && IsIn(helper, "TruckToStorageHelper_IdleState"); }, 10));
}

TEST_F(BookStaff, ATruckHelperGoesOnWhenHisStorageIsFullOnArrival) {
    AddStorage({-10, 0, 0}, MagicBook, 0, 3);
    AddStorage({10, 0, 0}, ComicBook, 0);
    ParkTruck({MagicBook, ComicBook, ComicBook, MagicBook});
    auto& helper = HireTruckHelper();
    // He sets out for the magic storage first, as it comes first in the list and has room. The
    // books added below fill it while he is on his way, and two comics for the other storage
    // remain in his hands.
    ASSERT_TRUE(run.RunUntil([&] { return IsIn(helper, "TruckToStorageHelper_MoveToSendBookZoneState"); }, 20));
    BookHolder& magic = *rounds.storages[0].stock;
    while (magic.Room() > 0) AddBook(magic, MagicBook); // As a player might, while he walks there.
    EXPECT_TRUE(run.RunUntil([&] { return CountOf(*rounds.storages[1].stock, ComicBook) == 2; }, 30))
        << "he should not wait at the full magic storage";
}

TEST_F(BookStaff, ATruckHelperWhoseStorageFillsBeforeHeSetsOutChoosesAgain) {
    AddStorage({-10, 0, 0}, MagicBook, 0, 3);
    ParkTruck({MagicBook, MagicBook});
    auto& helper = HireTruckHelper();
    // A copy of the function is taken before the replacement below is set. If the replacement
    // called the helper's own member instead, it would call itself without end.
    const BookRoundsSource whatHeSees = helper.rounds;
    bool fooled = false;
    // The first time he sets out for a storage, the world has changed since he chose it.
    helper.rounds = [&] {
        BookRounds now = whatHeSees();
        if (!fooled && IsIn(helper, "TruckToStorageHelper_MoveToSendBookZoneState")) {
            fooled = true;
            // Empties the copy that is handed out, for this one call. The storage itself stays in
            // the fixture's rounds, so the next time he asks it is there again, and both books
            // must still reach it.
            now.storages.clear();
        }
        return now;
    };
    ASSERT_TRUE(run.RunUntil([&] { return fooled; }, 20));
    EXPECT_TRUE(run.RunUntil([&] { return CountOf(*rounds.storages[0].stock, MagicBook) == 2; }, 30));
}

TEST_F(BookStaff, WithoutATrashAHelperKeepsWhatNoStorageTakesUntilOneHasRoom) {
    rounds.trash = nullptr;
    AddStorage({-10, 0, 0}, MagicBook, 0, 2);
    ParkTruck({MagicBook, MagicBook, MagicBook, MagicBook, MagicBook, MagicBook});
    auto& helper = HireTruckHelper();
    BookHolder& magic = *rounds.storages[0].stock;
    // Six books for a storage of two and hands for four: at the end two are stored and four are
    // held, so the truck is empty. As he cannot carry six at once, he must have gone back to the
    // truck for more.
    ASSERT_TRUE(run.RunUntil([&] { return magic.Room() == 0 && IsIn(helper, "TruckToStorageHelper_IdleState"); }, 30));
    EXPECT_EQ(helper._bookHolder->Count(), 4) << "he takes the whole load, and the storage two of it";
    magic.PopDestroyWithEffect();
    magic.PopDestroyWithEffect(); // Sold, say.
    // The truck has nothing left, so the two books that fill the storage again must come from
    // those he kept.
    EXPECT_TRUE(run.RunUntil([&] { return magic.Room() == 0 && IsIn(helper, "TruckToStorageHelper_IdleState"); }, 30));
}

TEST_F(BookStaff, EachTruckHelperStopsUnloadingOnlyWhenHeHasNothingMoreForTheStorage) {
    AddStorage({-10, 0, 0}, MagicBook, 0);
    AddStorage({10, 0, 0}, ComicBook, 0);
    // Twelve books of each genre fit the two storages, which take twenty each by default, so
    // neither fills up and none of the 24 needs the trash.
    std::vector<BookTypeOffice1> load(12, MagicBook);
    load.insert(load.end(), 12, ComicBook);
    ParkTruck(load);
    upgrades.helperData.capacity = 6;
    std::vector<Ref<TruckToStorageHelper>> helpers;
    for (const float x : {-4.0f, 0.0f, 4.0f}) helpers.emplace_back(HireTruckHelper({x, 0, 5}));

    std::vector<bool> unloading(helpers.size());
    int unloads = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        run.Frames();
        for (size_t i = 0; i < helpers.size(); ++i) {
            const bool now = IsIn(*helpers[i], "TruckToStorageHelper_SendBookState");
            // Catches the first frame after a helper has left the unloading state. That is when
            // his selected storage must be full or his hands empty of its genre. Leaving earlier
            // would mean that he gave up while he could still deliver.
            if (unloading[i] && !now) {
                ++unloads;
                const BookHolder& storage = *helpers[i]->stateMachine->selectedStorage;
                EXPECT_TRUE(storage.Room() <= 0 || CountOf(*helpers[i]->_bookHolder, storage.type) == 0)
                    << "helper " << i << " left the " << NameOf(storage.type) << " storage at frame " << frame;
            }
            unloading[i] = now;
        }
    }
    // 24 books at six a load make at least four deliveries, however the three helpers share them.
    // This also shows that the check in the loop has really been reached.
    EXPECT_GE(unloads, 4);
    EXPECT_EQ(CountOf(*rounds.storages[0].stock, MagicBook) + CountOf(*rounds.storages[1].stock, ComicBook), 24);
}

} // namespace
} // namespace Quillmont
