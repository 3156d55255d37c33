#include "play/bot/Chores.h"

#include <limits>

#include "game/player/Player.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/RecycleBins.h"

namespace Quillmont {
namespace {

constexpr int kSheetsPerBox = 3;
constexpr int kBoxesWorthATrip = 8;
constexpr int kBinderBacklog = 12;   ///< Sheets; a binder with fewer is about to stand idle.
constexpr float kStopCost = 15;      ///< What a stop is worth in units of walking.
constexpr float kWalkPerItem = 2.5f; ///< The detour that each item less on a station is worth.
constexpr float kPileOnTheWay = 6;
constexpr double kPatienceSeconds = 1.5; ///< With nothing changing hands.
constexpr double kSettleSeconds = 0.35;  ///< Once things have begun to.
constexpr double kServingSeconds = 6;    ///< Behind a counter, for the next customers to pay.
constexpr double kBetweenSearches = 240; ///< A newcomer plays the search game now and then, not all day.

const Spot& Richest(const Spots& spots, int most) {
    return *std::ranges::max_element(spots, {}, [most](const Spot& spot) {
        return (float(std::min(spot.amount, most)) + 0.5f) / (Survey::DistanceTo(*spot.zone) + kStopCost);
    });
}

const Spot& Neediest(const Spots& spots) {
    return *std::ranges::min_element(
        spots, {}, [](const Spot& spot) { return float(spot.amount) * kWalkPerItem + Survey::DistanceTo(*spot.zone); });
}

/// Stays for as long as items keep coming or going quickly.
void Transfer(Legs& legs, const Object& zone, const Holder& hands) {
    int count = hands.Count();
    if (!legs.Enter(zone)) return;
    for (double patience = kPatienceSeconds;; patience = kSettleSeconds) {
        legs.Stand(patience, [&] { return hands.Count() != count; });
        if (std::exchange(count, hands.Count()) == hands.Count() || hands.IsEmpty() || hands.Room() <= 0) return;
    }
}

/// The zones of those racks that pass the test.
template <class Test>
Spots Zones(const Racks& racks, Ref<Object> Rack::*zone, Test test) {
    Spots spots;
    for (const Rack& rack : racks) {
        if (test(rack)) spots.push_back({rack.*zone, rack.amount});
    }
    return spots;
}

} // namespace

void Chores::Earn(int lacking) {
    // The search game first when it is due: in a busy store there is always some cash or a counter to see to.
    if (PlaySearch()) return;
    // A vehicle waiting at the packing table pays for every book and holds the whole queue up, while cash keeps: it
    // is fed first whenever there are books for it.
    if (StreetWaits()) return StockShelves();
    if (CollectCash(lacking) || ServeCounter()) return;
    if (!Survey::Shelves().empty()) return StockShelves();
    Spots buyers = Survey::Desks();
    std::ranges::copy(Survey::CustomerDesks(), std::back_inserter(buyers));
    CarryPaperTo(buyers);
}

bool Chores::CollectCash(int lacking) {
    Spots piles = Survey::CashPiles();
    if (Survey::Total(piles) < lacking) {
        // Cash keeps, so a pile is worth a walk only once it is a good part of what is wanted.
        std::erase_if(piles, [lacking](const Spot& pile) {
            return pile.amount < lacking / (Survey::DistanceTo(*pile.zone) < kPileOnTheWay ? 16 : 3);
        });
    }
    if (piles.empty()) return false;
    _legs.Enter(*Richest(piles, lacking).zone);
    return true;
}

bool Chores::StreetWaits() {
    const Racks street = Survey::StreetOrder();
    if (street.empty()) return false;
    const BookHolder& books = *Survey::Manager()._bookHolder;
    const Racks storages = Survey::BookStorages();
    const bool truckLoaded = !Survey::Truck().empty() && books.Room() > 0;
    return std::ranges::any_of(street, [&](const Rack& pile) {
        if (pile.room <= 0) return false;
        if (books.HasBookWithType(pile.genre)) return true;
        if (books.Room() <= 0) return false;
        return truckLoaded || std::ranges::any_of(storages, [&pile](const Rack& storage) {
                   return storage.genre == pile.genre && storage.amount > 0;
               });
    });
}

bool Chores::ServeCounter() {
    const Spots counters = Survey::IdleCounters();
    if (counters.empty()) return false;
    if (_legs.Enter(*Richest(counters, std::numeric_limits<int>::max()).zone)) _legs.Stand(kServingSeconds);
    return true;
}

bool Chores::PlaySearch() {
    const Ref<Object> spot = Survey::SearchSpot();
    if (!spot || (_searchedAt && Time::WallClock() - *_searchedAt < kBetweenSearches)) return false;
    _searchedAt = Time::WallClock();
    _legs.Enter(*spot);
    return true;
}

void Chores::StockShelves() {
    BookHolder& books = *Survey::Manager()._bookHolder;
    const Racks shelves = Survey::Shelves();
    // The vehicle at the packing table waits for its books as a shelf does, and pays once it has them all.
    const Racks street = Survey::StreetOrder();
    const auto carried = [&books](const Rack& rack) { return rack.room > 0 && books.HasBookWithType(rack.genre); };
    if (!books.IsEmpty()) {
        // The vehicle first: it pays for every book, and the shelves have their helpers by the time it comes.
        Spots targets = Zones(street, &Rack::in, carried);
        if (targets.empty()) targets = Zones(shelves, &Rack::in, carried);
        if (targets.empty()) targets = Zones(Survey::BookStorages(), &Rack::in, carried);
        if (!targets.empty() || books.Room() <= 0) return Unload(targets, books);
    }
    // Books come from a storage whose shelf or vehicle is short of them, or else from the truck.
    const auto wanted = [&shelves, &street](const Rack& storage) {
        const auto short_of = [&storage](const Rack& rack) { return rack.genre == storage.genre && rack.room > 0; };
        return storage.amount > 0 && (std::ranges::any_of(shelves, short_of) || std::ranges::any_of(street, short_of));
    };
    const auto wantedOnTheStreet = [&street](const Rack& storage) {
        return storage.amount > 0 && std::ranges::any_of(street, [&storage](const Rack& pile) {
                   return pile.genre == storage.genre && pile.room > 0;
               });
    };
    Spots sources = Zones(Survey::BookStorages(), &Rack::out, wantedOnTheStreet);
    if (sources.empty()) sources = Zones(Survey::BookStorages(), &Rack::out, wanted);
    if (sources.empty()) sources = Survey::Truck();
    // In the library the books to shelve are those that readers have left on the desks.
    if (sources.empty()) sources = Survey::ReadBooks();
    Load(sources, books);
}

void Chores::CarryPaperTo(const Spots& stations) {
    Holder& paper = *Survey::Manager()._paperHolder;
    if (paper.IsEmpty()) return Load(Survey::Printers(), paper);
    Unload(stations, paper);
}

void Chores::MakeBooks(int wanted) {
    if (PutBoxesDown()) return;
    const Spots binders = Survey::BinderInputs(), bound = Survey::BinderOutputs(), written = Survey::AuthorOutputs();
    const int nearlyDone = Survey::Total(written) + Survey::Total(Survey::AuthorInputs());
    const int toBind = wanted - nearlyDone - Survey::Total(bound);
    const bool needsPaper = Survey::Total(binders) < std::min(toBind * kSheetsPerBox, kBinderBacklog);
    Holder& boxes = *Survey::Manager()._boxHolder;

    if (Survey::Total(written) >= std::min(wanted, kBoxesWorthATrip)) return Load(written, boxes);
    if (nearlyDone < wanted && Survey::Total(bound) >= std::min(wanted - nearlyDone, kBoxesWorthATrip)) {
        return Load(bound, boxes);
    }
    if (needsPaper) CarryPaperTo(binders);
}

bool Chores::PutBoxesDown() {
    BoxHolder& boxes = *Survey::Manager()._boxHolder;
    if (boxes.IsEmpty()) return false;
    Spots targets =
        boxes.Top()->bookType == BookTypeOffice1::WhiteBook ? Survey::AuthorInputs() : Spots{Survey::Storage()};
    if (targets.empty()) targets.push_back({Scenes::Find<BookRecycleBin>()->Self()});
    Unload(targets, boxes);
    return true;
}

void Chores::Load(const Spots& sources, Holder& hands) {
    if (!sources.empty()) Transfer(_legs, *Richest(sources, hands.Room()).zone, hands);
}

void Chores::Unload(const Spots& targets, Holder& hands) {
    if (!targets.empty()) Transfer(_legs, *Neediest(targets).zone, hands);
}

} // namespace Quillmont
