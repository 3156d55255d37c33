#pragma once

#include <functional>
#include <vector>

#include "game/kernel/Factories.h"
#include "game/stacks/BookHolder.h"

namespace Quillmont {

/// The books of one round of the truck, which its helper carries off in one trip: `leastLoad` at the helpers' first
/// capacity level, and one more for each book that the levels bought since then add to a helper's stack.
int TruckRoundLoad(int leastLoad, int helperCapacity);

/// The book truck of the shop. It drives in from the road loaded with books of the genres whose shelf area is owned,
/// parks at the storage and hands its books one by one to the player and the truck helpers; empty, it drives off and
/// comes back full. While no genre is owned it waits, empty, at its start point.
class Truck_Office2 final : public Component, public BookTransporter {
public:
    BookHolder& HolderOf(Kind<BookHolder>) override { return *bookHolder; }
    /// Gives its top book, only while parked and only once the target would take it.
    void Transport(BookHolder& target) override;

    /// Serves its send zone, and waits loaded at its start point.
    void Initialize();
    /// Drives to its stay point, once it has a load, and may hand books out when it gets there.
    void StartMoveToStoragePos();

    bool canTransport = false; ///< Parked at the stay point.
    Ref<Object> stayPos;
    Ref<Object> startPos;
    Ref<Object> endPos;
    Ref<BookHolder> bookHolder;
    float delayToStartMove = 1; ///< Seconds before each drive.
    float durationToArrive = 3; ///< Seconds that each drive lasts.
    bool isFull = true;         ///< Loads itself whenever it is reset.
    int truckBookCount = 20;    ///< The load at the helpers' first capacity level; their upgrades add to it.
    Ref<BookHolderZoneSend> sendZone;
    const BookFactory* _factory = nullptr; ///< The genre drawn last.
    std::function<void()> _afterCompleteMoveAction;
    std::vector<const BookFactory*> unlockedBookFactory; ///< The genres it may carry now.

private:
    void ResetTruck();
    void ResetPos();
    void SetFactories();
    void FillTruck();
    void SelectFactory();
    void StartMoveToOutPos();
    void MoveToPos(const Object& target);
    Routine DriveInOnceLoaded();

    RoutineHandle _driveIn;
};

} // namespace Quillmont
