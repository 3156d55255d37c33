#pragma once

#include <optional>

#include "play/bot/Legs.h"
#include "play/bot/Survey.h"

namespace Quillmont {

/// The manager's own work. Each call does the one errand that is most useful now.
class Chores {
public:
    explicit Chores(Legs& legs) : _legs(legs) {}

    void Earn(int lacking);
    /// Fetches paper, or takes it to whichever of these has the least.
    void CarryPaperTo(const Spots& stations);
    /// Moves goods along the way from printer to binder to author to storage, until that many more boxes arrive.
    void MakeBooks(int wanted);
    /// Carries books from the truck into the storages and onto the shelves of their genre, wherever they are short; in
    /// the library, the read books from the desks back to their genre's shelves.
    void StockShelves();

private:
    bool CollectCash(int lacking);
    /// The vehicle at the packing table still lacks books that are in hand, in a storage or on the truck.
    bool StreetWaits();
    /// Stands behind a counter where customers wait and nobody serves. False if there is none.
    bool ServeCounter();
    /// Walks onto the search game's spot, now and then, while it can be played. False if it does not.
    bool PlaySearch();
    void Load(const Spots& sources, Holder& hands);
    void Unload(const Spots& targets, Holder& hands);
    bool PutBoxesDown();

    Legs& _legs;
    std::optional<DateTime> _searchedAt;
};

} // namespace Quillmont
