/*
 * Checks how book customers are limited in number, choose shelves, wait and leave, from bare
 * functions up to whole visits. The first tests hand stock lists to the choosing functions and
 * compare the index that comes back. The Store fixture then builds a shop where a customer walks
 * from the door to a shelf, takes books and joins the cashier's line, or gives up and makes for
 * the exit. Its tests step the simulation and read the customer's state, the books in its holder
 * and the shelf's, and the places that the shelf has free or reserved.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/templates/Customers.h"
#include "content/templates/ShelfAreas.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerOffice2.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/customers/EmojiObject.h"
#include "game/customers/ShelfChoice.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/Office2Model.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;
using Choice = std::optional<size_t>;

TEST(BookCustomers, AreSixAnAreaOrTwelveOnceTheCounterHasTwoLines) {
    EXPECT_EQ(BookCustomerLimit(0, true), 0);
    // Six customers to an area with one line gives 2 x 6 = 12; the second line doubles that to 2 x
    // 12 = 24.
    EXPECT_EQ(BookCustomerLimit(2, false), 12);
    EXPECT_EQ(BookCustomerLimit(2, true), 24);
    EXPECT_EQ(BookCustomerLimit(4, true), 48);
}

// Genre and room rule a shelf out first, and stock decides only among the rest. So a shelf with 9
// books and no room loses to one with 2, and an empty shelf wins when it is the sole candidate.
TEST(BookCustomers, ChooseTheFullestShelfOfTheGenreThatHasRoomForThem) {
    const struct {
        const char* what;
        std::vector<ShelfStock> shelves;
        // Index into shelves, or nullopt when none qualifies. Each shelf gives its genre, the
        // books it holds and whether there is room for another customer.
        Choice chosen;
    } cases[] = {
        {"the fullest", {{MagicBook, 3, true}, {MagicBook, 7, true}, {MagicBook, 5, true}}, 1},
        {"the earlier of equals", {{MagicBook, 2, true}, {MagicBook, 4, true}, {MagicBook, 4, true}}, 1},
        {"not one without room", {{MagicBook, 2, true}, {MagicBook, 9, false}}, 0},
        {"not another genre", {{ComicBook, 9, true}, {MagicBook, 1, true}}, 1},
        {"an empty one", {{ComicBook, 9, true}, {MagicBook, 0, true}}, 1},
        {"none of the genre", {{ComicBook, 9, true}, {MusicBook, 1, true}}, std::nullopt},
        {"none with room", {{MagicBook, 9, false}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FullestFreeShelf(c.shelves, MagicBook), c.chosen) << c.what;
}

// Unlike the first choice, this one disregards room: in the first case shelf 2 wins with 6 books
// and no room, over shelf 1 with 3 books and room. The genre comes from the current shelf, which
// must be beaten outright, so 5 against 5 changes nothing.
TEST(BookCustomers, OnTheWayMoveOnlyToAShelfOfTheirGenreThatHoldsMoreBooks) {
    const struct {
        const char* what;
        std::vector<ShelfStock> shelves;
        size_t current;
        Choice better;
    } cases[] = {
        {"the fullest of more", {{MagicBook, 0, false}, {MagicBook, 3, true}, {MagicBook, 6, false}}, 0, 2},
        {"the earlier of equals", {{MagicBook, 0, false}, {MagicBook, 6, true}, {MagicBook, 6, true}}, 0, 1},
        {"none while it holds the most",
         {{MagicBook, 5, true}, {MagicBook, 5, true}, {MagicBook, 2, true}},
         0,
         std::nullopt},
        {"none of another genre", {{MagicBook, 1, true}, {ScienceBook, 8, true}}, 0, std::nullopt},
        {"also an earlier one", {{MagicBook, 8, true}, {MagicBook, 1, true}}, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FullerShelf(c.shelves, c.current), c.better) << c.what;
}

TEST(BookCustomers, ShowOneSadFaceAtATimeDrawnFromTheirList) {
    TestRuntime run;
    Object& face = Scenes::Root().AddChild("emoji").Hide();
    auto& emoji = face.Add<EmojiObject>();
    emoji.sadEmojiSo = DataAsset<EmojiSpritHolder>("SadEmojis");
    emoji.emojiImg = AddImage(AddWorldCanvas(face, "canvas", kZero, {40, 40}), "face", Place::Fill());
    const std::set<std::string> listed(emoji.sadEmojiSo->spriteList.begin(), emoji.sadEmojiSo->spriteList.end());
    // With a single face in the list, a face that stays could not be told from one drawn again.
    ASSERT_GT(listed.size(), 1u);

    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        emoji.ShowEmoji();
        const std::string first = emoji.emojiImg->sprite.Key();
        emoji.ShowEmoji();
        EXPECT_EQ(emoji.emojiImg->sprite.Key(), first) << "a face that shows stays";
        EXPECT_TRUE(face.IsActive());
        shown.insert(first);
        emoji.HideEmoji();
        EXPECT_FALSE(face.IsActive());
    }
    // Equal sets mean two things: no face came from outside the list, and forty draws reached all
    // of it.
    EXPECT_EQ(shown, listed);
}

/// Shelves of science books, a counter with one line and nobody to serve it, and a door to come in and go out by.
struct Store : testing::Test {
    Store() {
        ProvideItemsOutsideAnOffice();
        AddGround(Scenes::Root().AddChild("floor"), {60, 60});
        OfficeModel& office = CurrentOffice();
        office.customerSkinSo = DataAsset<CustomerSkinSo>("BookCustomerSkins");
        office.customerFactory.recipe = {"customer", BuildBookCustomer};
        auto& spawner = Scenes::Root().AddChild("customers").Add<CustomerManagerOffice2>();
        spawner.customerSpawnPoint = spawner.Self().AddChild("in", kDoor);
        spawner.customerExitPoint = spawner.Self().AddChild("out", kDoor);
        office.customerManager = spawner;
        Object& till = Scenes::Root().AddChild("till", {12, 0, 0});
        cashier = till.Add<Cashier>();
        cashier->customerQueue = AddCustomerLine(till, "line", kZero, {0, 0, 8}, 4);
    }

    BookShelf& NewShelf(const Vec3& at, int books, BookTypeOffice1 genre = ScienceBook) {
        auto& shelf = run.Spawn([genre](Object& root) { BuildBookShelf(root, genre); })
                          .SetPosition(at + kShelves)
                          .Get<BookShelf>();
        // The shelf is set up for its genre before stocking, because Stock reads the genre back
        // from the shelf's holder.
        shelf.Initialized(genre);
        Stock(shelf, books);
        return shelf;
    }
    static void Stock(BookShelf& shelf, int books) {
        const BookTypeOffice1 genre = shelf._bookHolder->type;
        for (int i = 0; i < books; ++i)
            shelf._bookHolder->Push(
                Instantiate({"book", [genre](Object& root) { BuildBook(root, genre); }}).Get<BookInstance>());
    }
    /// Sent to the shelf, as the spawner sends them.
    CustomerOffice2& NewCustomer(BookShelf& shelf) {
        auto& customer = CurrentOffice().customerFactory.Create(kDoor).Get<CustomerOffice2>();
        CurrentOffice().customersList.emplace_back(customer);
        customer.Initialized(*cashier);
        // Setting the shelf reserves a place there at once, before any frame runs, so a shelf's
        // free places must be counted before this call.
        customer.SetShelf(shelf);
        return customer;
    }
    /// Takes a customer who has joined the line out of the store, before it would pay at a counter that has no till.
    void Dismiss(CustomerOffice2& customer) {
        // Pop names no customer, so this one has to be at the head of the line. The tests keep to
        // that by having one customer in line at a time.
        cashier->customerQueue->Pop();
        // Off the list before it is destroyed, so that the office keeps no reference to a dead
        // customer.
        std::erase(CurrentOffice().customersList, Ref<CustomerBase>(customer));
        customer.Self().Destroy();
    }
    template <class State>
    static bool IsIn(const CustomerOffice2& customer) {
        // The cast gives null when the current state is of another type, which makes the answer
        // false.
        return dynamic_cast<const State*>(customer.stateMachine->CurrentState()) != nullptr;
    }
    bool Arrive(const CustomerOffice2& customer) {
        // False if the customer has not reached its shelf when the limit of 20 runs out, so
        // callers assert on the result.
        return run.RunUntil([&] { return IsIn<CustomerRecieveBookStateOffice2>(customer); }, 20);
    }

    static constexpr Vec3 kDoor{0, 0, 14};
    static constexpr Vec3 kShelves{0, 0, -4}; ///< Where the aisle starts, away from where a body is first made.
    // Declared before cashier, so it exists when the constructor body builds the shop and is
    // destroyed after that reference.
    TestRuntime run;
    Ref<Cashier> cashier;
};

TEST_F(Store, ACustomerTakesItsBooksAtTheShelfAndHeadsForTheCounterWithItsPlaceGivenBack) {
    BookShelf& shelf = NewShelf(kZero, 10);
    // Counted before the customer comes. Its place leaves customerPointParent while reserved and
    // must be back there once it heads for the counter.
    const size_t places = shelf.customerPointParent->Children().size();
    CustomerOffice2& customer = NewCustomer(shelf);
    EXPECT_EQ(shelf.customerPointParent->Children().size(), places - 1);
    ASSERT_TRUE(Arrive(customer));
    EXPECT_EQ(customer.GetShelf().Get(), &shelf);

    ASSERT_TRUE(run.RunUntil([&] { return IsIn<CustomerMoveToCashierZoneStateOffice2>(customer); }, 5));
    EXPECT_EQ(customer.Holder().NumberOfBooks(), customer.Holder().capacity);
    EXPECT_EQ(shelf._bookHolder->NumberOfBooks(), 10 - customer.Holder().capacity);
    EXPECT_EQ(shelf.customerPointParent->Children().size(), places);
    // The customer has let go of the shelf by now, although it was still tied to it on arrival.
    EXPECT_FALSE(customer.GetBookShelf());
    EXPECT_EQ(cashier->customerQueue->GetCustomerIndex(customer), 0);
    EXPECT_TRUE(customer.Holder().cantPush) << "it takes nothing more on its way";
    Dismiss(customer);
}

TEST_F(Store, ACustomerLeftWaitingLooksSadAfterTenSecondsAndLeavesAfterEighteenWithWhatItGot) {
    // Each at a shelf of its own genre, so that none moves to another's.
    const struct {
        float servedAfter; ///< Seconds from arriving; never, when negative.
        bool looksSad;
        BookTypeOffice1 genre;
    } cases[] = {{9, false, ScienceBook}, {12, true, MagicBook}, {-1, true, MusicBook}};
    float x = -8;
    for (const auto& c : cases) {
        // The step is added before use, so the shelves stand at x = 0, 8 and 16. The one book on
        // each is too few to fill a customer, which therefore waits.
        BookShelf& shelf = NewShelf({x += 8, 0, 0}, 1, c.genre);
        CustomerOffice2& customer = NewCustomer(shelf);
        ASSERT_TRUE(Arrive(customer)) << c.servedAfter;
        std::optional<float> sadSince;
        float waited = 0;
        // One pass is one frame of 1/60 second. The bound of 30 seconds ends the loop if a
        // customer never stops waiting.
        for (; waited < 30 && IsIn<CustomerRecieveBookStateOffice2>(customer); waited += 1.0f / 60) {
            // Summed floats may miss 9 exactly, so the test allows half a frame either way. That
            // matches one pass only, since the neighbouring passes are a whole frame off. With -1
            // the difference is at least 1, so no books come.
            if (std::abs(waited - c.servedAfter) < 0.5f / 60) Stock(shelf, customer.Holder().capacity);
            if (!sadSince && customer.emojiObj->IsShown()) sadSince = waited;
            run.Frames();
        }
        EXPECT_EQ(sadSince.has_value(), c.looksSad) << c.servedAfter;
        if (sadSince) EXPECT_NEAR(*sadSince, 10.5f, 0.05f) << c.servedAfter;
        if (c.servedAfter > 0) {
            EXPECT_TRUE(IsIn<CustomerMoveToCashierZoneStateOffice2>(customer)) << c.servedAfter;
            // Served at 9 seconds, the customer must go between 8.95 and 11.05; the wide margin
            // covers not knowing when its next look falls.
            EXPECT_NEAR(waited, c.servedAfter + 1, 1.05f) << "the next look after its stack filled";
            EXPECT_FALSE(customer.emojiObj->IsShown()) << c.servedAfter;
            // Empties the line, so that the next customer to be served is again at its head.
            Dismiss(customer);
            continue;
        }
        EXPECT_TRUE(IsIn<CustomerExitFromShopState>(customer));
        EXPECT_NEAR(waited, 18.5f, 0.05f);
        EXPECT_EQ(customer.Holder().NumberOfBooks(), 1) << "it keeps the book it got";
        EXPECT_TRUE(customer.emojiObj->IsShown()) << "and leaves sad";
        EXPECT_TRUE(shelf.customerPointReserved->Children().empty());
        EXPECT_EQ(std::ranges::count(CurrentOffice().customersList, Ref<CustomerBase>(customer)), 0);
    }
}

TEST_F(Store, OnItsWayACustomerMovesToAFullerShelfOfItsGenreAndGivesItsFirstPlaceBack) {
    BookShelf& emptied = NewShelf({-6, 0, 0}, 0);
    BookShelf& fuller = NewShelf({6, 0, 0}, 4);
    // This shelf also beats the empty one, so the customer must pick the fullest and not just a
    // fuller one.
    NewShelf({0, 0, -6}, 2);
    CustomerOffice2& customer = NewCustomer(emptied);
    run.Wait(0.5);
    // Half a second into the walk it still keeps to its first shelf; the change comes later on the
    // way.
    EXPECT_EQ(customer.GetShelf().Get(), &emptied);
    ASSERT_TRUE(run.RunUntil([&] { return customer.GetShelf().Get() != &emptied; }, 3));
    EXPECT_EQ(customer.GetShelf().Get(), &fuller);
    EXPECT_EQ(emptied.customerPointReserved->Children().size(), 0u);
    EXPECT_EQ(fuller.customerPointReserved->Children().size(), 1u);
    ASSERT_TRUE(Arrive(customer));
    // Shows that the walk itself was redirected, and not only the shelf on record.
    EXPECT_LT(customer.DistanceTo(fuller.Self().Position()), customer.DistanceTo(emptied.Self().Position()));
}

TEST_F(Store, CustomersWalkHalfAsFastAgainUntilAFeverStartsOrEnds) {
    BookShelf& shelf = NewShelf(kZero, 0);
    CustomerOffice2& customer = NewCustomer(shelf);
    NavAgent& agent = *customer._agent;
    const float speed = customer.data->speed;
    EXPECT_FLOAT_EQ(agent.speed, speed * 1.5f);
    customer.ActiveFever();
    EXPECT_FLOAT_EQ(agent.speed, speed * 2);
    customer.DeactiveFever();
    // The end of a fever brings the plain speed, not the 1.5 times that the customer started with.
    EXPECT_FLOAT_EQ(agent.speed, speed);
}

} // namespace
} // namespace Quillmont
