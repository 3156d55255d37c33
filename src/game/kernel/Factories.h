#pragma once

#include "game/kernel/Declarations.h"
#include "packages/pools/FactorySO.h"

namespace Quillmont {

using ObjectFactory = FactorySO<Object>;

// Items
using BookFactory = FactorySO<BookInstance>;
using BoxFactory = FactorySO<BoxInstance>;
using FileFactory = FactorySO<FileInstance>;
using PaperFactory = FactorySO<PaperInstance>;
using TokenFactory = FactorySO<TokenInstance>;
using TokenFactory_Gem = FactorySO<TokenInstance_Gem>;

// Stations and rooms
using BoxDeliverTableFactory = FactorySO<BoxToMoneyDelieryTable>;
using BoxDeliverySystemFactory = FactorySO<BoxDeliverySystem>;
using CashierTableFactory = ObjectFactory;
using ExchangeMachineFactory = FactorySO<ExchangeMachine>;
using HRRoomFactory = ObjectFactory;
using ManagerRoomFactory = ObjectFactory;
using PaperToBoxTableFactory = FactorySO<PaperToBoxTable>;
using PaperToFileTableFactory = FactorySO<PaperToFileTable>;
using PaperToMoney4TableFactory = ObjectFactory;
using PaperToMoneyTableFactory = FactorySO<PaperToMoneyTable>;
using PrinterFactory = FactorySO<Printer>;
using ShelfTableFactory = ObjectFactory;
using TruckFactory = FactorySO<Truck>;
using VendingMachineFactory = FactorySO<VendingMachine>;
using VendingMachineFactory_Gem = FactorySO<VendingMachine_Gem>;

// People
using BookStorageToShelfHelperFactory = FactorySO<BookStorageToShelfHelper>;
using BoxZoneHelperFactory = FactorySO<BoxZoneHelper>;
using CustomerFactory = ObjectFactory;
using StorageHelperFactory = FactorySO<StorageHelper>;
using TruckToStorageHelperFactory = FactorySO<TruckToStorageHelper>;

} // namespace Quillmont
