/*
 * Runs the truck in a loop of drives, each ending in the callback held in
 * _afterCompleteMoveAction. Arrival at the stay point sets canTransport, which lets Transport hand
 * books out; the last book sends the truck to its end point, where it is reset and sent in again.
 * Initialize comes before StartMoveToStoragePos, because it places the truck at its start and
 * gives it its first load.
 */
#include "game/storage/BookTruck.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/storage/StorageManagerOffice2.h"
#include "game/upgrades/UpgradeSystem.h"

namespace Quillmont {
namespace {

constexpr float kOwnershipPollSeconds = 0.5f;

} // namespace

// If level 1 carries 5 and helpers now carry 8, a least load of 20 becomes 23. A capacity under
// the first level's leaves it at 20.
int TruckRoundLoad(int leastLoad, int helperCapacity) {
    const int first = CurrentOffice().upgradeSystem->helperModelSO.helperCapacityModelSO.GetModel(1).Value;
    return leastLoad + std::max(helperCapacity - first, 0);
}

void Truck_Office2::Initialize() {
    sendZone->SetTransporter(*this);
    ResetTruck();
}

void Truck_Office2::ResetTruck() {
    ResetPos();
    if (isFull) FillTruck();
}

void Truck_Office2::ResetPos() {
    // A tween still running would pull the truck away from the start pose.
    Tween::KillAll(Self());
    Self().SetPose(startPos->Position(), startPos->Rotation());
}

void Truck_Office2::SetFactories() {
    const auto& office = Simulation::GetModel<Office2Model>();
    const std::pair<const Ref<PlayerInventoryItem>&, const BookFactory&> genres[] = {
        {office.scienceInventory, office.scienceBookFactory},
        {office.magicInventory, office.magicBookFactory},
        {office.musicInventory, office.musicBookFactory},
        {office.comicInventory, office.comicBookFactory}};
    unlockedBookFactory.clear();
    for (const auto& [item, factory] : genres)
        if (item && StorageManager_Office2::CanShowStorage(*item)) unlockedBookFactory.push_back(&factory);
}

void Truck_Office2::FillTruck() {
    // Built anew at every load, so that a genre bought since then comes with it.
    SetFactories();
    if (unlockedBookFactory.empty()) return;
    const int load = TruckRoundLoad(truckBookCount, CurrentOffice().upgradeSystem->helperData.capacity);
    while (bookHolder->Count() < load) {
        SelectFactory();
        bookHolder->Push(_factory->Create(Self().Position()));
    }
}

void Truck_Office2::SelectFactory() {
    _factory = Random::Pick(unlockedBookFactory);
}

void Truck_Office2::StartMoveToStoragePos() {
    _afterCompleteMoveAction = [this] { canTransport = true; };
    // A wait begun earlier is ended, so that two of them cannot both start a drive.
    _driveIn.Stop();
    _driveIn = StartRoutine(DriveInOnceLoaded());
}

Routine Truck_Office2::DriveInOnceLoaded() {
    // With no genre owned yet it waits at the start for the first one.
    while (isFull && !bookHolder->HasBook()) {
        co_await Seconds(kOwnershipPollSeconds);
        FillTruck();
    }
    MoveToPos(*stayPos);
}

void Truck_Office2::StartMoveToOutPos() {
    _afterCompleteMoveAction = [this] {
        ResetTruck();
        StartMoveToStoragePos();
    };
    canTransport = false;
    MoveToPos(*endPos);
}

void Truck_Office2::MoveToPos(const Object& target) {
    Tween::Move(Self(), target.Position(), durationToArrive)
        .Delay(delayToStartMove)
        .Ease(Ease::InOutQuad)
        .OnComplete(*this, [this] {
            // Called through a copy, because the action run at the end point assigns
            // _afterCompleteMoveAction anew through StartMoveToStoragePos and would otherwise
            // destroy itself while running.
            if (const auto action = _afterCompleteMoveAction) action();
        });
}

void Truck_Office2::Transport(BookHolder& target) {
    if (!canTransport || !bookHolder->HasBook() || target.cantPush || !target.Accepts()) return;
    const Ref<BookInstance> book = bookHolder->Pop();
    auto& finish = Simulation::Schedule<BookTransportToHolderFinish>();
    finish.box = book;
    finish.fromHolder = bookHolder;
    finish.toHolder = target;
    book->Self().SetLocalScale(book->RestScale());
    target.Push(*book);
    if (!bookHolder->HasBook()) StartMoveToOutPos();
}

} // namespace Quillmont
