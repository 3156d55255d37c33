#pragma once

#include "game/storage/BoxStorage.h"

namespace Quillmont {

class BoxToMoneyDelieryTable;
class TruckController;

/// Shelves the boxes that are brought to its entry, and lets a truck load whenever the racks hold enough to fill one.
class StorageManager final : public Component, public ITruckSupply {
public:
    /// Called by the mission that introduces the trucks, and again at every start.
    void TransportPermission();
    void FullTruck();

    int TruckCapacity() const override;
    Ref<BoxTransporter> GetTransporter() override;
    bool IsFullStorage() const { return !GetBoxEmptyHolder(); }
    bool CanTransport() const { return GetCurrentStorageAmount() >= TruckCapacity(); }
    int GetStorageCapacity() const;
    int GetCurrentStorageAmount() const;

    std::vector<Ref<BoxStorage>> boxStorageList; ///< In the order of filling.
    Ref<StorageView> view;
    Ref<BoxHolderZoneReceive> boxHolderZoneReceive;
    Ref<BoxToMoneyDelieryTable> boxToMoneyDelieryTable;
    Ref<BoxHolder> storageBoxHolder; ///< The entry stack, where boxes wait for room in the racks.
    Ref<Object> truckCam;
    Ref<TruckController> truckController;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    void RefillRacks();
    /// The first rack with room; absent when all are full.
    Ref<BoxStorage> GetBoxEmptyHolder() const;
    void StackBoxesInHolders();
    void TransportToStorage();
    void UpdateStorage();
    void SetTransportTrigger();

    bool _startTransportPermission = false;
    bool _truckFilled = false; ///< Its mission ends a moment later, and until then must not take control again.
};

} // namespace Quillmont
