#pragma once

#include "game/stacks/BoxHolder.h"
#include "game/stacks/TokenHolder.h"
#include "game/stations/BoxMakingTable.h"

namespace Quillmont {

/// The dock at which trucks are loaded, and beside which they leave their pay.
class BoxToMoneyDelieryTable final : public Table, public BoxTransporter {
public:
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_boxHolder; }
    /// Trucks are loaded straight from the racks.
    void Transport(BoxHolder&) override {}
    void OnTruckBecameFull(int numberOfBoxes) { StartRoutine(CreateToken(numberOfBoxes)); }

    Ref<BoxHolder> _boxHolder;
    Ref<BoxHolderZoneSend> _tableZoneSend; ///< Loads the truck that stands in it, while it is a trigger.
    Ref<TokenHolder> _tokenHolder;
    float startToTransportDelaTime = 0; ///< Seconds that a truck waits before it is loaded.
    Ref<MakeToken> makeToken;

private:
    void OnCreated() override;
    void OnEnabled() override;
    Routine CreateToken(int numberOfBoxes);
};

/// What a box delivery zone sells: a delivery table that stands where the zone was.
class BoxDeliverySystem final : public Component, public IinventoryItem {
public:
    void SpawnDelierytable(const Vec3& position);
    void Set_InventoryID(std::string id) override { delieryTable->Set_InventoryID(std::move(id)); }
    const std::string& ItemInventoryID() const override { return delieryTable->ItemInventoryID(); }

    Ref<BoxToMoneyDelieryTable> delieryTable;
};

class BoxDeliveryCashier final : public ConverterAnimation {};

} // namespace Quillmont
