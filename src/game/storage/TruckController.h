#pragma once

#include "game/kernel/Declarations.h"
#include "game/stacks/BoxHolder.h"

namespace Engine {
class Text;
class Tween;
} // namespace Engine

namespace Quillmont {

/// Turns a vehicle's wheels as far as it has driven forward or back since the last frame.
class TruckWheels final : public Component {
public:
    std::vector<Ref<Object>> wheels; ///< Axles that turn about their X.
    float wheelRadius = 0.6f;

private:
    void OnUpdate() override;

    Vec3 _lastPosition = kZero;
};

/// A delivery truck with an open bed.
class Truck final : public Component {
public:
    void Initialized(int holderCapacity);
    /// Throws its load away.
    void Reset();

    Ref<Text> amountTxt; ///< Its load size.
    Ref<BoxHolder> _bookHolder;
};

/// The queue of trucks behind the storage. A full one drives off and comes back empty at the end.
class TruckController final : public Component {
public:
    /// Whether the mission of the first truck is done.
    static bool IsOnboarded();

    void RestoreLoadSize();
    void SpawnTruck() { StartRoutine(Spawn()); }
    void FullTruck(Truck& truck);

    Ref<StorageManager> storageManager;
    Ref<Object> truckSpawnPosition;
    Ref<Object> truckStayPosition; ///< The head of the queue, at the delivery table.
    Ref<Object> truckExitPosition;
    int truckCapacity = 15; ///< Boxes in a load now.
    int truckCapacityAfterMission = 20;
    int _truckCount = 5;
    float truckScl = 20;               ///< Between two places of the queue.
    bool zMove = false;                ///< The road runs along z, not x.
    std::vector<Ref<Truck>> truckList; ///< Head first.

private:
    Routine Spawn();
    void ResetTruck(Truck& truck, bool firstTruck);
    void UpdateQueu();
    void MoveToQueu(size_t place);
    void MoveOut(Truck& truck);
    Tween Drive(Truck& truck, const Object& goal, float shortBy) const;
};

} // namespace Quillmont
