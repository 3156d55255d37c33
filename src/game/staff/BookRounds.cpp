/*
 * Lists the book store's stocks and picks the stop that a carrier should go to. BookStoreRounds
 * builds the lists anew at each call, and the choosers return a position in the lists they were
 * given, so an index belongs to those rounds alone. The choosers share Pick and differ in which
 * stops they admit and how they settle ties. Book counts are read from the stocks when a chooser
 * runs, not kept in the rounds.
 */
#include "game/staff/BookRounds.h"

#include <algorithm>

#include "game/bookstore/BookShelf.h"
#include "game/kernel/Office2Model.h"
#include "game/stacks/RecycleBins.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManagerOffice2.h"

namespace Quillmont {
namespace {

/// Of the stops that pass `of`, the one that `better` prefers to the best so far; the first when none is preferred.
template <class Of, class Better>
std::optional<size_t> Pick(const std::vector<BookStop>& stops, Of of, Better better) {
    std::optional<size_t> best;
    for (size_t i = 0; i < stops.size(); ++i) {
        // A strict comparison keeps the first of equals: counts of 3, 5 and 5 under Fuller give
        // index 1.
        if (of(stops[i]) && (!best || better(stops[i], stops[*best]))) best = i;
    }
    return best;
}

auto OfGenre(BookTypeOffice1 genre) {
    return [genre](const BookStop& stop) { return stop.Genre() == genre; };
}

bool Fuller(const BookStop& stop, const BookStop& best) {
    return stop.stock->Count() > best.stock->Count();
}

bool Emptier(const BookStop& stop, const BookStop& best) {
    return stop.stock->Count() < best.stock->Count();
}

} // namespace

BookRounds BookStoreRounds() {
    const Office2Model& office = Simulation::GetModel<Office2Model>();
    BookRounds rounds;
    for (const Ref<BookStorage>& storage : office.bookStorageList) {
        rounds.storages.push_back({storage->_holder, storage->_reciveZone, storage->_sendZone});
    }
    for (const Ref<BookShelf>& shelf : office.shelfList) {
        rounds.shelves.push_back({shelf->_bookHolder, shelf->_tableZoneRecieve, shelf->_tableZoneSend});
    }
    // The manager, the truck and the trash may each be absent; the matching fields then stay
    // empty, and carriers have to check them.
    if (const Ref<StorageManager_Office2> manager = office.storageManager) {
        if (const Ref<Truck_Office2> truck = manager->truck) {
            rounds.truck = BookStop{truck->bookHolder, nullptr, truck->sendZone};
            rounds.truckParked = truck->canTransport;
        }
        if (manager->trash) rounds.trash = manager->trash->zone;
    }
    return rounds;
}

bool AllFull(const std::vector<BookStop>& stops) {
    return std::ranges::all_of(stops, &BookStop::IsFull);
}

bool AllOfGenreFull(const std::vector<BookStop>& stops, BookTypeOffice1 genre) {
    // Stops of other genres pass unseen, so a single stop of this genre with room makes the answer
    // false.
    return std::ranges::all_of(stops, [genre](const BookStop& stop) { return stop.Genre() != genre || stop.IsFull(); });
}

bool HasGenre(const std::vector<BookStop>& stops, BookTypeOffice1 genre) {
    return std::ranges::any_of(stops, OfGenre(genre));
}

std::optional<size_t> StorageToFetchFrom(const BookRounds& rounds, BookTypeOffice1 genre) {
    if (genre != BookTypeOffice1::AllCharBooks) return Pick(rounds.storages, OfGenre(genre), Fuller);
    const auto emptiest = Pick(
        rounds.shelves, [](const BookStop&) { return true; }, Emptier);
    // With shelves holding 4 and 1 books, the genre of the second decides which storages are
    // compared.
    const auto fullest =
        emptiest ? Pick(rounds.storages, OfGenre(rounds.shelves[*emptiest].Genre()), Fuller) : std::nullopt;
    if (fullest || rounds.storages.empty()) return fullest;
    return 0;
}

std::optional<size_t> ShelfToStock(const BookRounds& rounds, BookTypeOffice1 genre) {
    // Accepting equals lets a later shelf replace the best: counts of 2, 1 and 1 give index 2.
    // Full shelves are not left out.
    return Pick(rounds.shelves, OfGenre(genre),
                [](const BookStop& stop, const BookStop& best) { return stop.stock->Count() <= best.stock->Count(); });
}

std::optional<size_t> StorageTakingFrom(const BookRounds& rounds, const BookHolder& load) {
    // No stop is ever better than another here, so the first that passes is kept.
    return Pick(
        rounds.storages, [&load](const BookStop& stop) { return !stop.IsFull() && load.HasBookWithType(stop.Genre()); },
        [](const BookStop&, const BookStop&) { return false; });
}

} // namespace Quillmont
