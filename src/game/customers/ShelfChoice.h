// How book customers weigh up the shelves of the store.
#pragma once

#include <optional>
#include <span>

#include "game/kernel/Kinds.h"

namespace Quillmont {

/// What a customer sees of one shelf.
struct ShelfStock {
    BookTypeOffice1 genre = BookTypeOffice1::None;
    int books = 0;
    bool hasFreePoint = false;
};

inline constexpr int kBookCustomersPerArea = 6;
inline constexpr int kBookCustomersPerAreaWithTwoLines = 12;

/// How many book customers may be in the store at once.
int BookCustomerLimit(int ownedAreas, bool counterHasTwoLines);

/// The fullest shelf of the genre that has room for one more customer, the earlier of equals; an empty one will do.
std::optional<size_t> FullestFreeShelf(std::span<const ShelfStock> shelves, BookTypeOffice1 genre);

/// A shelf of the same genre that holds more books than the current one, the fullest and the earlier of equals, or
/// none while the current one holds the most. Whether it has room for the customer does not count.
std::optional<size_t> FullerShelf(std::span<const ShelfStock> shelves, size_t current);

} // namespace Quillmont
