#pragma once

#include <vector>

#include "game/kernel/Factories.h"
#include "packages/economy/EconomyItems.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

class SumoBrain;
class ThiefManager;
class ToyStoreController;

/// Names the shared objects of the book store. In another office its scene objects read as absent.
struct Office2Model {
    // Shelves and books, one factory for each genre
    ShelfTableFactory shelfFactory;
    ShelfTableFactory scienceShelfFactory;
    ShelfTableFactory magicShelfFactory;
    ShelfTableFactory musicShelfFactory;
    ShelfTableFactory comicShelfFactory;
    BookFactory scienceBookFactory; ///< Its template's scale is the scale of every book that a stack takes.
    BookFactory magicBookFactory;
    BookFactory musicBookFactory;
    BookFactory comicBookFactory;

    // Helpers
    TruckToStorageHelperFactory truckToStorageHelperFactory;
    BookStorageToShelfHelperFactory bookStorageToShelfHelperFactory;
    BookStorageToShelfHelperFactory scienceHelperFactory; ///< Chosen by the genre of the zone that hires.
    BookStorageToShelfHelperFactory magicHelperFactory;
    BookStorageToShelfHelperFactory musicHelperFactory;
    BookStorageToShelfHelperFactory comicHelperFactory;

    // Owning a genre
    Ref<PlayerInventoryItem> scienceInventory;
    Ref<PlayerInventoryItem> magicInventory;
    Ref<PlayerInventoryItem> musicInventory;
    Ref<PlayerInventoryItem> comicInventory;

    // Each storage and shelf adds itself when it is placed.
    std::vector<Ref<BookStorage>> bookStorageList;
    std::vector<Ref<BookShelf>> shelfList;

    Ref<StorageManager_Office2> storageManager; ///< Which genres have a storage to fill.
    Ref<ShelfAreaUpgradeSo> shelfAreaUpgradeSo;
    Ref<Object> upgradeShelfCamera; ///< Looks at a shelf area while its upgrade window is open.
    Ref<Object> doorCam;            ///< Looks at the store's door once the first area is placed.

    ObjectFactory OutdoorOrderFactory; ///< The vehicles that queue outside for street orders.
    ObjectFactory sumoFactory;
    Ref<SumoBrain> sumo; ///< Once the guard is hired.
    Ref<ThiefManager> thiefManager;
    Ref<ToyStoreController> toyStoreController;

    // Toys, one factory for each kind
    ObjectFactory toyFactoryAbajour;
    ObjectFactory toyFactoryAngel;
    ObjectFactory toyFactoryClock;
    ObjectFactory toyFactoryEarth;
    ObjectFactory toyFactoryFlower;
    ObjectFactory toyFactoryBear;
    ObjectFactory toyFactoryCar;
    ObjectFactory toyFactoryDoll;
    ObjectFactory toyFactoryLego;
    ObjectFactory toyFactoryPlane;
};

} // namespace Quillmont
