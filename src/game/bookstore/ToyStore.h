// The book store's toy corner: its shelves are stocked whenever the player walks into the receive area, while a toy
// truck plays the delivery out on the street.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/kernel/Factories.h"
#include "game/stacks/ToyHolder.h"
#include "game/stations/Table.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

class ToyShelf;

/// Drives to the corner's delivery point, hands the order over and drives away. It only plays; it brings no toys.
class ToyStoreTruck final : public Component {
public:
    static constexpr float kTurnSeconds = 1.2f;

    void Initialized() { Reset(); }
    /// At the start, with the order on board and not yet handed over.
    void Reset();
    void StartMove() { MoveToDeliver(); }
    void MoveToDeliver();
    void Deliver();
    void EndDeliver();
    void MoveToOut();
    void Move(const Object& target, std::function<void()> action);
    /// Parked at the delivery point, handing over.
    bool IsDelivering() const { return _delivering; }
    bool IsAtStart() const { return _atStart; }

    Ref<Object> startPos, deliverPos, endPos;
    float moveDuration = 3; ///< Seconds of each drive.
    Ref<Animator> toyOrderAnim;

private:
    bool _delivering = false;
    bool _atStart = true;
};

/// The floor where the player's arrival calls a delivery.
class ToyReciveArea final : public Component, public ContactListener {
public:
    void SetAreaAction(std::function<void(Object&)> action) { _areaAction = std::move(action); }

private:
    void OnTriggerEnter(Collider& other) override;

    std::function<void(Object&)> _areaAction; ///< With the player's toy stack.
};

/// Counts, reserves and stocks the toys of the toy corner.
class ToyStoreController final : public Component {
public:
    static constexpr int kToysPerDelivery = 48;
    static constexpr float kStockSeconds = 0.01f;

    void Initialized();
    /// A delivery to the shelves from `position`.
    void Transport(Object& position);
    Routine CreateToy(Vec3 position);
    void SetFactory();
    /// The first shelf with room; none when all are full.
    Ref<ToyShelf> GetFreeShelf() const;
    int GetToyCount() const;
    /// Promises the first toy not yet promised and gives its shelf; the first shelf when all are promised.
    Ref<ToyShelf> GetNotReservedToyShelf();
    void MoveTruck() { truck->MoveToDeliver(); }
    void EndDeliverTruck() { truck->EndDeliver(); }

    Ref<ToyStoreTruck> truck;
    Ref<ToyReciveArea> toyReciveArea;
    std::vector<Ref<ToyShelf>> toyShelfList;      ///< In stocking order.
    std::array<const ObjectFactory*, 10> kinds{}; ///< The ten toy kinds, in the order of the draw.
    const ObjectFactory* f = nullptr;             ///< The kind drawn last.

private:
    void OnCreated() override;
    void OnFirstFrame() override { Initialized(); }
};

/// Plays the toy truck's run with every delivery that the receive area calls: in, a moment's hand-over, and away.
class ToyDeliveryScene final : public Component, public ContactListener {
public:
    Ref<ToyStoreController> controller;
    float handOverSeconds = 4;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Run();
};

/// A table of toys that hands them to whoever stands at its send zone. It has no place in the store yet.
class ToyBox final : public Table, public ToyTransporter {
public:
    ToyHolder& HolderOf(Kind<ToyHolder>) override { return *_toyHolder; }
    void Transport(ToyHolder& target) override;

    Ref<ToyHolderZoneSend> _sendZone;
    Ref<ToyHolder> _toyHolder;

private:
    void OnFirstFrame() override;
};

} // namespace Quillmont
