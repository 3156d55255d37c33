// How books reach the shop: the storages' racks, the truck that fills them and the storage set-up.
#include <gmock/gmock.h>

#include "content/templates/Items.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/office/Office2Controller.h"
#include "game/player/Player.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManagerOffice2.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"
#include "support/Heard.h"
#include "support/Play.h"
#include "support/StackRig.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr Vec3 kOpenFloor{-1.5f, 0, -13};
constexpr Vec3 kFarAway{40, 0, -13};

void BuildScienceBook(Object& root) {
    BuildBook(root, ScienceBook);
}

/// A rack of `count` science books with its zones, the send zone on `kOpenFloor`.
BookStorage& SpawnStorage(int count) {
    Object& root =
        Instantiate({"storage", [](Object& root) {
                         auto& storage = root.Add<BookStorage>();
                         storage._holder = AddStack<BookHolder>(root, "rack", kFarAway, "book_column");
                         storage._holder->type = ScienceBook;
                         storage._sendZone = AddZone<BookHolderZoneSend>(root, "send", {kOpenFloor, 2, 2});
                         storage._sendZone->canSendTo = {BookCarrierKind::Player};
                         storage._reciveZone = AddZone<BookHolderZoneReceive>(root, "receive", {kFarAway, 2, 2});
                     }});
    auto& storage = root.Get<BookStorage>();
    for (int i = 0; i < count; ++i) storage._holder->Push(Instantiate({"book", BuildScienceBook}).Get<BookInstance>());
    return storage;
}

TEST(BookSupply, AStorageGivesThePlayerBooksOnlyBehindTheGaugeAndKeepsWhatHeCannotTake) {
    Play play;
    play.Wait(0.3);
    Player& player = *Scenes::Find<Player>();
    BookHolder& hands = *player._bookHolder;
    hands.capacity = 4;
    BookStorage& storage = SpawnStorage(6);
    Heard<StorageInteraction> interactions;
    Heard<BookTransportToHolderFinish> handed;

    play.WalkTo(kOpenFloor);
    ASSERT_TRUE(play.RunUntil([&] {
        EXPECT_TRUE(hands.IsEmpty() || player._playerTransportCheck->transportCheck > 1) << "a book before the gauge";
        return hands.Count() == 4;
    }));
    play.Wait(1);
    EXPECT_EQ(hands.Count(), 4);
    EXPECT_EQ(storage._holder->Count(), 2) << "a full stack is offered nothing";
    EXPECT_EQ(interactions.messages.size(), 4u);
    ASSERT_EQ(handed.messages.size(), 4u);
    EXPECT_EQ(handed.messages[0].fromHolder.Get(), storage._holder.Get());
    EXPECT_EQ(handed.messages[0].toHolder.Get(), &hands);

    // Another carrier that asks for nothing gets nothing and raises nothing.
    player.Self().SetPosition(kFarAway + 10.0f * kForward);
    auto& basket = SpawnCarrier<BookInstance, BookHolder>(kOpenFloor, true, kUnlimited, 0, BuildScienceBook);
    basket.stack->cantPush = true;
    play.Wait(1);
    EXPECT_TRUE(basket.stack->IsEmpty());
    EXPECT_EQ(storage._holder->Count(), 2);
    EXPECT_EQ(handed.messages.size(), 4u);
}

/// The book store with the given genres' shelf areas owned, past its welcome.
struct Store {
    explicit Store(std::vector<std::string> owned)
        : play({.owned = std::move(owned), .mission = "UnlockMagicShelfAreaOff2", .scene = "Office2"}) {
        play.Wait(0.3);
    }
    Truck_Office2& Truck() const { return *Simulation::GetModel<Office2Model>().storageManager->truck; }
    const std::vector<Ref<BookStorage>>& Shown() const { return Simulation::GetModel<Office2Model>().bookStorageList; }
    static std::vector<BookTypeOffice1> Genres(const BookHolder& stack) {
        std::vector<BookTypeOffice1> genres;
        for (const auto& book : stack.Items()) genres.push_back(book->type);
        return genres;
    }
    bool Parked() {
        return play.RunUntil([this] { return Truck().canTransport; }, 30);
    }

    Play play;
    Player& player = *Scenes::Find<Player>();
    BookHolder& hands = *player._bookHolder;
};

TEST(BookSupply, TheTruckBringsTheOwnedGenresHandsOutOnlyWhenParkedAndComesBackFull) {
    Store store({"scienceShelves"});
    Truck_Office2& truck = store.Truck();
    const int load = truck.truckBookCount;
    EXPECT_THAT(Store::Genres(*truck.bookHolder), testing::Each(ScienceBook));
    EXPECT_EQ(truck.bookHolder->Count(), load);

    // Waiting at the kerb, he gets nothing while the truck drives up, and no more than he can carry once it is there.
    store.hands.capacity = 5;
    store.play.WalkTo("storageManager/truckSend");
    EXPECT_FALSE(truck.canTransport);
    store.play.Wait(0.5);
    EXPECT_TRUE(store.hands.IsEmpty());
    ASSERT_TRUE(store.Parked());
    EXPECT_LT(Distance(truck.Self().Position(), truck.stayPos->Position()), 0.01f);
    store.play.Wait(4);
    EXPECT_EQ(store.hands.Count(), 5);
    EXPECT_EQ(truck.bookHolder->Count(), load - 5) << "no book is lost to a full stack";
    EXPECT_TRUE(truck.canTransport);

    // The last book sends it off; it comes back loaded, now also with the genre bought meanwhile.
    Heard<BookTransportToHolderFinish> handed;
    store.hands.capacity = 100;
    store.play.WalkTo(store.play.Find("storageManager/truckSend").Position() - 4.0f * kRight);
    store.play.WalkTo("storageManager/truckSend");
    ASSERT_TRUE(store.play.RunUntil([&] { return !truck.canTransport; }));
    store.play.Frames(2);
    EXPECT_EQ(store.hands.Count(), load);
    EXPECT_EQ(handed.messages.size(), size_t(load - 5));
    Office2Controller::Instance()->PurchaseMagic();
    ASSERT_TRUE(store.Parked());
    EXPECT_EQ(truck.bookHolder->Count(), load);
    EXPECT_THAT(Store::Genres(*truck.bookHolder), testing::Contains(MagicBook));
    EXPECT_THAT(Store::Genres(*truck.bookHolder), testing::Each(testing::AnyOf(ScienceBook, MagicBook)));
}

TEST(BookSupply, StoragesShowForOwnedGenresAndTheTruckWaitsEmptyUntilTheFirstIsBought) {
    Store store({});
    Truck_Office2& truck = store.Truck();
    store.play.Wait(5);
    EXPECT_TRUE(store.Shown().empty());
    EXPECT_TRUE(truck.bookHolder->IsEmpty());
    EXPECT_LT(Distance(truck.Self().Position(), truck.startPos->Position()), 0.01f);
    EXPECT_FALSE(store.play.Find("storageManager/storage_music").IsActive());

    // Bought in play, a genre is stocked at once, and later ones join in genre order.
    Office2Controller::Instance()->PurchaseMusic();
    ASSERT_TRUE(store.Parked());
    EXPECT_THAT(Store::Genres(*truck.bookHolder), testing::Each(MusicBook));
    Office2Controller::Instance()->PurchaseScience();
    store.play.Frames();
    ASSERT_EQ(store.Shown().size(), 2u);
    EXPECT_EQ(store.Shown()[0]->Genre(), MusicBook);
    EXPECT_EQ(store.Shown()[1]->Genre(), ScienceBook);
    EXPECT_TRUE(store.play.Find("storageManager/storage_music").IsActive());
    EXPECT_FALSE(store.play.Find("storageManager/storage_magic").IsActive());
}

TEST(BookSupply, ThePlayerCarriesBooksFromTheTruckIntoTheirStorage) {
    Store store({"scienceShelves", "comicShelves"});
    ASSERT_TRUE(store.Parked());
    // Asked directly, as a helper's state may, it keeps its book from a player whose gauge has not filled.
    const int loaded = store.Truck().bookHolder->Count();
    store.Truck().Transport(store.hands);
    EXPECT_TRUE(store.hands.IsEmpty());
    EXPECT_EQ(store.Truck().bookHolder->Count(), loaded);

    store.hands.capacity = 8;
    store.play.StandIn("storageManager/truckSend", 4);
    ASSERT_EQ(store.hands.Count(), 8);
    const auto science = std::ranges::count(Store::Genres(store.hands), ScienceBook);

    const BookHolder& rack = *store.play.Find("storageManager/storage_science").Get<BookStorage>()._holder;
    store.play.StandIn("storageManager/storage_science/receive", 4);
    EXPECT_EQ(rack.Count(), science);
    EXPECT_THAT(Store::Genres(store.hands), testing::Each(ComicBook));
    EXPECT_THAT(store.play.TextOf("storageManager/storage_science/view"), testing::HasSubstr(std::to_string(science)));

    store.play.StandIn("storageManager/storage_science/send", 4);
    EXPECT_EQ(rack.Count(), 0) << "and takes them out again";
}

TEST(BookSupply, NowhereBeforeARackDoesThePlayerBothGiveAndTakeBooks) {
    Store store({"scienceShelves"});
    ASSERT_TRUE(store.Parked());
    store.hands.capacity = 8;
    store.play.StandIn("storageManager/truckSend", 4);
    store.play.StandIn("storageManager/storage_science/receive", 4);
    store.play.StandIn("storageManager/truckSend", 4);
    const BookHolder& rack = *store.play.Find("storageManager/storage_science").Get<BookStorage>()._holder;
    ASSERT_EQ(rack.Count(), 8);
    ASSERT_EQ(store.hands.Count(), 8);
    store.hands.capacity = 16;

    // Each place between the zone that takes books in and the one that gives them out, come to from the shop floor
    // with books in hand.
    const Vec3 in = store.play.Find("storageManager/storage_science/receive").Position();
    const Vec3 out = store.play.Find("storageManager/storage_science/send").Position();
    const Vec3 floor = out + (out - in) * 2.0f;
    for (int step = 1; step < 4; ++step) {
        SCOPED_TRACE(step);
        store.play.WalkTo(floor);
        store.play.WalkTo(in + (out - in) * (float(step) / 4));
        int given = 0, taken = 0;
        for (int frame = 0, last = rack.Count(); frame < 120; ++frame, last = rack.Count()) {
            store.play.Frames();
            given += rack.Count() > last;
            taken += rack.Count() < last;
        }
        EXPECT_TRUE(given == 0 || taken == 0) << given << " books in and " << taken << " out";
    }
}

TEST(BookSupply, TheRacksKeepTheirBooksAcrossARestartAndAKill) {
    Store store({"scienceShelves", "comicShelves"});
    ASSERT_TRUE(store.Parked());
    store.hands.capacity = 8;
    store.play.StandIn("storageManager/truckSend", 4);
    store.play.StandIn("storageManager/storage_science/receive", 4);
    store.play.StandIn("storageManager/storage_comic/receive", 4);
    const auto rack = [&](std::string_view genre) -> BookHolder& {
        return *store.play.Find(fmt::format("storageManager/storage_{}", genre)).Get<BookStorage>()._holder;
    };
    const int science = rack("science").Count(), comic = rack("comic").Count();
    ASSERT_EQ(science + comic, 8);

    store.play.Restart();
    store.play.Wait(0.5);
    EXPECT_EQ(rack("science").Count(), science);
    EXPECT_EQ(rack("comic").Count(), comic);
    EXPECT_THAT(Store::Genres(rack("comic")), testing::Each(ComicBook));
    EXPECT_THAT(store.play.TextOf("storageManager/storage_science/view"), testing::HasSubstr(std::to_string(science)));

    // One book taken out, and the game killed: the rack is one short, not refilled nor emptied.
    Player& player = *Scenes::Find<Player>();
    player._bookHolder->capacity = 1;
    store.play.StandIn("storageManager/storage_science/send", 4);
    ASSERT_EQ(player._bookHolder->Count(), 1);
    store.play.KillAndRestart();
    store.play.Wait(0.5);
    EXPECT_EQ(rack("science").Count(), science - 1);
    EXPECT_EQ(rack("comic").Count(), comic);
}

// Everything bought and hired, and nobody at the till but the cashiers: one truck's helper and a shelf helper for each
// genre keep up with 48 customers, so most shelves have books on them at any moment and the sales go on.
TEST(BookSupply, AFullyStaffedStoreLeftAloneKeepsMostShelvesStockedAndSelling) {
    Engine::Store::Entries topLevels;
    for (const char* area : {"ScienceBookShelfArea", "MagicBookShelfArea", "MusicBookShelfArea", "ComicBookShelfArea"})
        topLevels[area] = 2;
    Play play({.everythingBought = true, .store = topLevels, .scene = "Office2", .runtime = {.seed = 2}});
    AdsController::RemoveAds(true);
    play.Wait(1.5);
    while (WindowController::IsDialogShowing()) play.Back();
    // The first loads travel from the street to the back of the store.
    play.Wait(90);

    const Office2Model& office = Simulation::GetModel<Office2Model>();
    ASSERT_EQ(office.shelfList.size(), 24u);
    int payments = 0;
    const Ref<Cashier> cashier = CurrentOffice().cashierList.at(0);
    const ListenerId paid = cashier->OnPaid.Add(cashier->Self(), [&payments] { ++payments; });
    int looks = 0, stocked = 0;
    for (int second = 0; second < 240; second += 10) {
        play.Wait(10);
        for (const Ref<BookShelf>& shelf : office.shelfList) {
            ++looks;
            if (shelf->_bookHolder->HasBook()) ++stocked;
        }
    }
    cashier->OnPaid.Remove(paid);
    EXPECT_GE(stocked, looks * 2 / 3) << stocked << " of " << looks << " looks found books on the shelf";
    EXPECT_GE(payments, 4 * 25) << "customers paid in four minutes";
}

} // namespace
} // namespace Quillmont
