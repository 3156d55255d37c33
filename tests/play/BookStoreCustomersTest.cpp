#include <algorithm>

#include "content/templates/Items.h"
#include "engine/scene/Template.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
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
                                   "scienceShelfHelperOff2"};
    owned.insert(owned.end(), more.begin(), more.end());
    return {.cash = 0, .owned = std::move(owned), .scene = "Office2"};
}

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
    } cases[] = {{{}, false}, {{"cashierHelperOff2"}, true}};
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
        EXPECT_EQ(most, 6u) << "with one area and the counter's one line";
        if (c.paying) {
            EXPECT_GT(paid, 10) << "the counter's helper serves them";
        } else {
            EXPECT_EQ(paid, 0) << "nobody serves the counter";
        }
    }
}

} // namespace
} // namespace Quillmont
