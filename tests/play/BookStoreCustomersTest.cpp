/*
 * Runs the book store with its customers and checks how many it lets in and whether they pay. Both
 * tests pick the owned items up front, since these decide how many areas and checkout lines are
 * open, and both reach the till through the office's cashierList. The first samples the customer
 * list once a second while the test itself keeps the shelves full; the second buys the cashiers by
 * standing in their zones and follows the limit across a restart.
 */
#include <algorithm>

#include "content/templates/Items.h"
#include "engine/scene/Template.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerOffice2.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/TokenHolder.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// The store with its counter and science area, and the helpers who bring the books from the truck to the shelves.
PlayOptions StaffedStore(std::vector<std::string> more = {}) {
    std::vector<std::string> owned{"cashierCounterOff2", "scienceShelves", "storageHelperOff2",
                                   "book_storage_to_shelf_helper_science"};
    owned.insert(owned.end(), more.begin(), more.end());
    return {.cash = 0, .owned = std::move(owned), .scene = "Office2"};
}

// Tops up each shelf with its own genre until it has no room left. The loop ends only because
// every push uses up room, so it needs stacks of finite capacity; a shelf that is already full
// gets nothing, which makes repeated calls harmless.
void StockTheShelves() {
    for (const Ref<BookShelf>& shelf : Simulation::GetModel<Office2Model>().shelfList) {
        const BookTypeOffice1 genre = shelf->_bookHolder->type;
        while (shelf->_bookHolder->Room() > 0) {
            shelf->_bookHolder->Push(
                Instantiate({"book", [genre](Object& root) { BuildBook(root, genre); }}).Get<BookInstance>());
        }
    }
}

TEST(BookStoreCustomers, ComeSixToAnAreaTakeTheirBooksAndPayOnceTheCounterIsServed) {
    const struct {
        std::vector<std::string> more;
        bool paying;
        // The peak expected: areas times lines times six, so 1 x 1 x 6 = 6 without the cashier and
        // 1 x 2 x 6 = 12 with him.
        size_t most;
    } cases[] = {{{}, false, 6}, {{"cashierHelperOff2"}, true, 12}};
    for (const auto& c : cases) {
        Play play{StaffedStore(c.more)};
        ASSERT_EQ(CurrentOffice().cashierList.size(), 1u);
        const Ref<Cashier> till = CurrentOffice().cashierList.front();
        int paid = 0;
        till->OnPaid.Add(*till, [&paid] { ++paid; });
        size_t most = 0;
        for (int second = 0; second < 180; ++second) {
            // What the truck and the helpers bring is not what this test is about.
            if (second % 10 == 0) StockTheShelves();
            play.Wait(1);
            const auto& present = CurrentOffice().customersList;
            most = std::max(most, present.size());
            for (const auto& customer : present) ASSERT_TRUE(customer.As<CustomerOffice2>()) << "only book customers";
        }
        // Equality on the peak checks both directions: the store does fill up to its limit, and no
        // sampled second went past it.
        EXPECT_EQ(most, c.most) << "with one area, and two lines once the first one's cashier is hired";
        if (c.paying) {
            EXPECT_GT(paid, 10) << "the counter's helper serves them";
        } else {
            EXPECT_EQ(paid, 0) << "nobody serves the counter";
        }
    }
}

TEST(BookStoreCustomers, TheCountersSecondLineOpensWithItsFirstCashierAndLetsTwiceAsManyIn) {
    Play play{{.cash = 200'000,
               .owned = {"cashierCounterOff2", "scienceShelves", "magicShelves", "musicShelves", "comicShelves"},
               .scene = "Office2"}};
    // Finds the manager anew at each call, so it still works after the restart below.
    const auto limit = [] { return Scenes::Find<CustomerManagerOffice2>()->GetTotalShelfPoint(); };
    const auto offered = [&](std::string_view zone) {
        return play.Find(fmt::format("{}/offer/zone", zone)).IsActiveInHierarchy();
    };
    const Ref<Cashier> till = CurrentOffice().cashierList.front();
    EXPECT_FALSE(till->Has2Line());
    EXPECT_EQ(limit(), 24) << "six to an area with one line";
    EXPECT_TRUE(offered("cashierHelperOff2"));
    EXPECT_FALSE(offered("cashierHelper2Off2")) << "the second cashier waits for the first line to be staffed";

    play.StandIn("cashierHelperOff2/offer/zone");
    EXPECT_TRUE(till->Has2Line());
    EXPECT_EQ(limit(), 48) << "twelve to an area with two lines";
    EXPECT_TRUE(offered("cashierHelper2Off2"));
    // The second cashier's object exists before he is hired; the purchase only makes it active, so
    // this one reference serves both checks.
    const Object& secondCashier = *till->cashierCounter2->cashierHelper;
    EXPECT_FALSE(secondCashier.IsActiveInHierarchy());
    play.StandIn("cashierHelper2Off2/offer/zone");
    EXPECT_TRUE(secondCashier.IsActiveInHierarchy());
    EXPECT_TRUE(till->cashierCounter2->HasCashierHelper());

    play.Restart();
    play.Wait(0.5);
    EXPECT_TRUE(CurrentOffice().cashierList.front()->Has2Line());
    EXPECT_EQ(limit(), 48);
    EXPECT_TRUE(CurrentOffice().cashierList.front()->cashierCounter2->cashierHelper->IsActiveInHierarchy());
}

} // namespace
} // namespace Quillmont
