// Toys, their stacks and their zones.
#pragma once

#include "game/stacks/TransferZone.h"

namespace Quillmont {

class ToyInstance final : public ITransportable {
public:
    bool reserved = false; ///< Promised to a customer.
};

/// A stack of toys on a grid, or on rings around its own position. It refuses a toy when full.
class ToyHolder final : public ItemHolder<ToyInstance, ToyOrganizer> {
public:
    ToyHolder() { stackLocalRotation = {0, 0, 0, 1}; }

    void Push(ToyInstance& toy);
    Ref<ToyInstance> Pop();

    int NumberOfBooks() const { return Count(); }
    bool HasToy() const { return !IsEmpty(); }

    bool isCircle = false; ///< Needs `HolderSpace::World`.
    Vec3 slotSize = kOne;  ///< Toys differ in size, but all get the same room.

private:
    Vec3 RingSlot(int index) const;
};

using ToyTransporter = ITransporter<ToyInstance, ToyHolder>;

class ToyHolderZoneReceive final : public ReceiveZone<ToyInstance, ToyHolder> {
public:
    ToyHolderZoneReceive() : ReceiveZone(kFastPeriod) {}
    void SetBoxHolder(ToyHolder& holder) { SetHolder(holder); }
};

class ToyHolderZoneSend final : public SendZone<ToyInstance, ToyHolder> {
public:
    ToyHolderZoneSend() : SendZone(kSlowPeriod) {}

private:
    Routine TransportRoutine(Ref<ToyHolder> target) override;
};

} // namespace Quillmont
