#pragma once

#include <vector>

#include "game/kernel/Factories.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

/// Names the shared objects that only the first office has. In another office its scene objects read as absent.
struct Office1Model {
    // Pools and factories
    Ref<PaperPoolSO> paperPool;
    BoxFactory boxFactory;
    PrinterFactory printerFactory;
    PrinterFactory BoxZonePrinterFactory;
    Quillmont::PaperToMoneyTableFactory PaperToMoneyTableFactory;
    Quillmont::PaperToMoney4TableFactory PaperToMoney4TableFactory;
    Quillmont::PaperToFileTableFactory PaperToFileTableFactory;
    PaperToBoxTableFactory paperToBoxTableFactory;
    TruckFactory truckFactory;
    BoxDeliverTableFactory boxDeliverTableFactory;
    BoxDeliverySystemFactory boxDeliverySystemFactory;
    VendingMachineFactory_Gem vecndingMachineFactory_Gem;
    BoxZoneHelperFactory boxZoneBoxZoneHelperFactory;
    ObjectFactory takeAwayHelperFactory;
    StorageHelperFactory storageHelperFactory;
    Template bookPartPrefab;

    // Scene objects
    Ref<Object> helperCam;                ///< Shown while the player stands in the helper upgrade zone.
    Ref<Object> managerCam;               ///< The same for the manager upgrade zone.
    Ref<JoyRoomTutorial> joyroomTutorial; ///< Shows the way to the joy room.
    Ref<StorageManager> storageManager;
    Ref<CustomManager> customManager;    ///< Shows the decor and buys its packs.
    bool _IsTutorialEnvironment = false; ///< The decor's introduction runs, and leads through the window.
    bool _IsSkinTutorial = false;        ///< The same for the first skin, in the locker room.
    Ref<JoyRoomManager> joyRoomManager;  ///< The staff joy room.
    Ref<MoodController> moodController;  ///< How long the staff's mood lasts.

    // Each station adds itself when it is set up; staff and missions choose their targets here.
    std::vector<Ref<Printer>> printersZoneList;
    std::vector<Ref<Printer>> boxZonePrinterList;
    std::vector<Ref<Zone>> boxZonePrinterZoneList; ///< Send zones of the box-zone printers.
    std::vector<Ref<Table>> tableZoneList;         ///< Desks that take paper.
    std::vector<Ref<PaperToMoneyTable>> paperToMoneyTableList;
    std::vector<Ref<Zone>> paperToBoxZoneList;        ///< Receive zones of the binding machines.
    std::vector<Ref<Zone>> characterBookDeskZoneList; ///< Receive zones of the genre desks.
    std::vector<Ref<Zone>> boxDeliveryList;           ///< Receive zones of the storage.
    std::vector<Ref<PaperToBoxTable>> getBoxZoneList;
    std::vector<Ref<WhiteBooksToCharBooks>> getCharBookZoneList;
};

} // namespace Quillmont
