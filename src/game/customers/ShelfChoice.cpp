/*
 * Both shelf searches share one scan that raises its bar to the stock of each shelf it accepts;
 * they differ in the starting bar and in whether a free point is needed.
 */
#include "game/customers/ShelfChoice.h"

namespace Quillmont {
namespace {

std::optional<size_t> Fullest(std::span<const ShelfStock> shelves, BookTypeOffice1 genre, int moreThan,
                              bool needsFreePoint) {
    std::optional<size_t> best;
    for (size_t i = 0; i < shelves.size(); ++i) {
        const ShelfStock& shelf = shelves[i];
        // Equal stock does not pass, so of 3, 5 and 5 books the second shelf wins.
        if (shelf.genre != genre || shelf.books <= moreThan || (needsFreePoint && !shelf.hasFreePoint)) continue;
        best = i;
        moreThan = shelf.books;
    }
    return best;
}

} // namespace

int BookCustomerLimit(int ownedAreas, bool counterHasTwoLines) {
    return ownedAreas * (counterHasTwoLines ? kBookCustomersPerAreaWithTwoLines : kBookCustomersPerArea);
}

std::optional<size_t> FullestFreeShelf(std::span<const ShelfStock> shelves, BookTypeOffice1 genre) {
    // Starting from -1 lets a shelf with 0 books qualify.
    return Fullest(shelves, genre, -1, true);
}

std::optional<size_t> FullerShelf(std::span<const ShelfStock> shelves, size_t current) {
    return Fullest(shelves, shelves[current].genre, shelves[current].books, false);
}

} // namespace Quillmont
