/*
 * Checks the decisions behind the helpers' rounds without any helper walking. The fixture turns
 * lists of stocks into stops, and the functions under test answer with an index into the storages
 * or shelves, with no value when nothing fits, or with a plain yes or no about fullness.
 */
#include <gtest/gtest.h>

#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "game/staff/BookRounds.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

/// A stock of one genre: how many books it holds, and how many it takes.
struct Stock {
    BookTypeOffice1 genre;
    int count;
    int capacity = 10;
};

struct BookRoundsChoices : testing::Test {
    BookRoundsChoices() { ProvideItemsOutsideAnOffice(); }

    BookHolder& Books(const std::vector<BookTypeOffice1>& genres, int capacity = 10) {
        Object& root = run.Spawn([](Object&) {});
        auto& stack = AddStack<BookHolder>(root, "stack", kZero, "plain_column", capacity);
        for (const BookTypeOffice1 genre : genres) {
            stack.Push(run.Spawn([genre](Object& book) { BuildBook(book, genre); }).Get<BookInstance>());
        }
        return stack;
    }
    std::vector<BookStop> Stops(const std::vector<Stock>& stocks) {
        std::vector<BookStop> stops;
        for (const Stock& stock : stocks) {
            BookHolder& stack = Books(std::vector(size_t(stock.count), stock.genre), stock.capacity);
            // The genre is set on the stack itself, because a stock with a count of 0 has no book
            // to tell it by.
            stack.type = stock.genre;
            // Both zones stay null, as these choices are made from the stocks alone.
            stops.push_back({stack, nullptr, nullptr});
        }
        return stops;
    }

    TestRuntime run;
};

TEST_F(BookRoundsChoices, AShelfHelperFetchesFromTheFullestStorageAndStocksTheEmptiestShelf) {
    struct Case {
        const char* what;
        BookTypeOffice1 helper;
        std::vector<Stock> storages, shelves;
        std::optional<size_t> storage, shelf;
    };
    // In the first case the science storages hold 2, 4 and 4, so index 2 wins as the first of the
    // fours, while the shelves with 1 tie and the last, index 3, wins. In the last case the music
    // and magic shelves tie at 0, but here the first one counts: music has no storage, so storage
    // 0 is the answer, where the magic shelf would have led to storage 1.
    const std::vector<Case> cases{
        {"the first of equally full storages, the last of equally empty shelves",
         ScienceBook,
         {{ScienceBook, 2}, {MagicBook, 5}, {ScienceBook, 4}, {ScienceBook, 4}},
         {{ScienceBook, 2}, {ScienceBook, 1}, {MagicBook, 0}, {ScienceBook, 1}},
         2,
         3},
        {"nothing of a genre that has neither", MusicBook, {{ScienceBook, 2}}, {{ScienceBook, 2}}, {}, {}},
        {"every genre: the emptiest shelf's fullest storage",
         AllCharBooks,
         {{ScienceBook, 5}, {MagicBook, 2}, {MagicBook, 3}},
         {{ScienceBook, 3}, {MagicBook, 1}},
         2,
         1},
        {"every genre: the first storage when none has the emptiest shelf's genre",
         AllCharBooks,
         {{ScienceBook, 5}, {MagicBook, 2}},
         {{ScienceBook, 3}, {MusicBook, 0}, {MagicBook, 0}},
         0,
         0},
    };
    for (const Case& c : cases) {
        const BookRounds rounds{.storages = Stops(c.storages), .shelves = Stops(c.shelves)};
        const auto storage = StorageToFetchFrom(rounds, c.helper);
        EXPECT_EQ(storage, c.storage) << c.what;
        // The shelf is looked up by the genre of the chosen storage, which matters for a helper of
        // every genre. Without a storage his own genre is used.
        const BookTypeOffice1 genre = storage ? rounds.storages[*storage].Genre() : c.helper;
        EXPECT_EQ(ShelfToStock(rounds, genre), c.shelf) << c.what;
    }
}

TEST_F(BookRoundsChoices, ATruckHelperUnloadsGenreByGenreInTheOrderOfTheStorages) {
    const BookRounds rounds{.storages = Stops({{ScienceBook, 3, 3}, {MagicBook, 0}, {ComicBook, 0}, {MagicBook, 0}})};
    BookHolder& load = Books({ScienceBook, ComicBook, MagicBook, ScienceBook});
    // The order of the storages decides, not that of the load: magic goes first although the comic
    // was loaded before it. Of the two magic storages the first is taken, and the full science
    // storage is passed over.
    EXPECT_EQ(StorageTakingFrom(rounds, load), 1u);
    load.Pop(MagicBook);
    EXPECT_EQ(StorageTakingFrom(rounds, load), 2u);
    load.Pop(ComicBook);
    EXPECT_EQ(StorageTakingFrom(rounds, load), std::nullopt) << "the science storage is full";
}

TEST_F(BookRoundsChoices, FullnessCountsOnlyTheStopsThatThereAre) {
    const std::vector<BookStop> stops = Stops({{ScienceBook, 2, 2}, {MagicBook, 1, 2}});
    // With no stops at all the answer is yes, since there is none with room.
    EXPECT_TRUE(AllFull({}));
    EXPECT_FALSE(AllFull(stops));
    EXPECT_TRUE(AllOfGenreFull(stops, ScienceBook));
    EXPECT_FALSE(AllOfGenreFull(stops, MagicBook));
    EXPECT_TRUE(AllOfGenreFull(stops, ComicBook)) << "a genre without shelves has no room";
    // A genre without stops counts as full above, so this is the way to tell it from one whose
    // stops really are full.
    EXPECT_FALSE(HasGenre(stops, ComicBook));
}

} // namespace
} // namespace Quillmont
