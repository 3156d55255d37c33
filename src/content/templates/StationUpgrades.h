// The level models of upgradable stations, with the ring that sells the next one.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/upgrades/UpgradableItemsList.h"

namespace Quillmont {

// Each adds the children "models" and "upgrade" to a station's root. All levels of a kind have their slots in the same
// places, so `ModelAt(0)` tells where goods lie.
UpgradablePrinterList& AddPrinterUpgrades(Object& root, const StationLayout& layout, Printer& printer);
UpgradableDeskList& AddDeskUpgrades(Object& root, const StationLayout& layout, PaperToMoneyTable& table);
UpgradableFourDeskList& AddFourDeskUpgrades(Object& root, const StationLayout& layout, PaperToMoneyTable& table);
UpgradableBindingMachineList& AddBinderUpgrades(Object& root, const StationLayout& layout, PaperToBoxTable& table);

/// That part of a station's first model.
Object& SlotOf(const BaseUpgradableItemsList& list, std::string_view part);

} // namespace Quillmont
