// What the book store's carriers of books work on, and how they choose where to go.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/stacks/BookHolder.h"

namespace Quillmont {

/// A stock of books that carriers bring books to or fetch them from.
struct BookStop {
    Ref<BookHolder> stock;
    Ref<Zone> receive; ///< Where a carrier hands it books.
    Ref<Zone> send;    ///< Where a carrier is handed its books.

    BookTypeOffice1 Genre() const { return stock->type; }
    bool IsFull() const { return stock->Room() <= 0; }
};

/// The book store as its carriers see it. The lists keep the order in which the store took its stops in.
struct BookRounds {
    std::vector<BookStop> storages;
    std::vector<BookStop> shelves;
    std::optional<BookStop> truck; ///< Absent in a store without one.
    bool truckParked = false;      ///< The truck stands where it hands out its books.
    Ref<Zone> trash;
};

/// Tells a carrier what the store holds now.
using BookRoundsSource = std::function<BookRounds()>;

/// The book store's storages, shelves, truck and trash, as its record has them now.
BookRounds BookStoreRounds();

/// True for an empty list.
bool AllFull(const std::vector<BookStop>& stops);
/// True when the genre has no stop.
bool AllOfGenreFull(const std::vector<BookStop>& stops, BookTypeOffice1 genre);
bool HasGenre(const std::vector<BookStop>& stops, BookTypeOffice1 genre);

/// The storage that a shelf helper of the genre fetches from: the fullest of its genre, the first of equals. A helper
/// of every genre serves the emptiest shelf (the first of equals) from the fullest storage of that shelf's genre, or
/// from the first storage when none has it.
std::optional<size_t> StorageToFetchFrom(const BookRounds& rounds, BookTypeOffice1 genre);
/// The shelf of the genre with the fewest books, the last of equals.
std::optional<size_t> ShelfToStock(const BookRounds& rounds, BookTypeOffice1 genre);
/// The first storage with room that takes one of the books in `load`.
std::optional<size_t> StorageTakingFrom(const BookRounds& rounds, const BookHolder& load);

} // namespace Quillmont
