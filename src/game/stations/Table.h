#pragma once

#include <string>

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

class PaperHolder;
class PaperHolderZoneReceive;

/// A station that knows what it was bought as. Its earnings are credited under that id.
class IinventoryItem {
public:
    virtual ~IinventoryItem() = default;
    virtual void Set_InventoryID(std::string id) = 0;
    virtual const std::string& ItemInventoryID() const = 0;
};

/// Base of desks, shelves and machines.
class Table : public Component, public IinventoryItem {
public:
    void Set_InventoryID(std::string id) override { inventoryID = std::move(id); }
    const std::string& ItemInventoryID() const override { return inventoryID; }

    Notification<> OnTableBecameEmpty;
    Notification<> OnStartConverting;
    Notification<> OnStopConverting;
    Notification<bool> OnBreackItem; ///< With whether the desk can work now.

    Ref<PaperHolder> paperHolder;
    Ref<PaperHolderZoneReceive> recieveZone;
    std::string inventoryID;
    HolderName holderName = HolderName::None;
};

} // namespace Quillmont
