#pragma once

#include <vector>

#include "game/kernel/Factories.h"
#include "packages/economy/EconomyItems.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

class BookShelf;

/// Names the shared objects that only the book store has. In another office its scene objects read as absent.
struct Office2Model {
    // Factories of the shelf areas, and of the single shelf
    ObjectFactory shelfFactory;
    ObjectFactory scienceShelfFactory;
    ObjectFactory magicShelfFactory;
    ObjectFactory musicShelfFactory;
    ObjectFactory comicShelfFactory;

    // The items that stand for owning a genre's shelf area
    Ref<PlayerInventoryItem> scienceInventory;
    Ref<PlayerInventoryItem> magicInventory;
    Ref<PlayerInventoryItem> musicInventory;
    Ref<PlayerInventoryItem> comicInventory;

    // Scene objects
    Ref<Object> upgradeShelfCamera; ///< Looks at an area while it takes on its new level.
    Ref<Object> doorCam;            ///< Looks at the store's door.

    // Filled during play
    std::vector<Ref<BookShelf>> shelfList; ///< Every shelf in use, each once.
};

} // namespace Quillmont
