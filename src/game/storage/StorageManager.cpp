/*
 * Shelves boxes from the entry stack into the racks and opens the loading zone once the racks hold
 * a truckload. A box pushed on the entry stack starts a delayed move to a rack, which also counts
 * it by genre; changes of the racks come back as UpdateStorageEvent, which redraws the sign and
 * may open the zone. OnCreated rebuilds the racks and restores the truck's load size before it
 * sets the trigger, because the trigger depends on both.
 */
#include "game/storage/StorageManager.h"

#include "game/kernel/DataManager.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "game/storage/TruckController.h"

namespace Quillmont {
namespace {

constexpr float kShelveSeconds = 0.4f;

} // namespace

void StorageManager::OnCreated() {
    truckCam->Hide();
    boxHolderZoneReceive->SetBoxHolder(*storageBoxHolder);
    boxToMoneyDelieryTable->_tableZoneSend->truckSupply = this;
    RefillRacks();
    truckController->RestoreLoadSize();
    SetTransportTrigger();
    Listen(storageBoxHolder->OnPust, &StorageManager::StackBoxesInHolders);
}

void StorageManager::OnEnabled() {
    WhileEnabled(UpdateStorageEvent::OnExecute(), &StorageManager::UpdateStorage);
    WhileEnabled(SendToTruck::OnExecute(), &StorageManager::TransportToStorage);
    Simulation::GetModel<Office1Model>().storageManager = this;
}

void StorageManager::OnFirstFrame() {
    Simulation::GetModel<Office1Model>().boxDeliveryList.push_back(boxHolderZoneReceive);
    truckController->SpawnTruck();
}

void StorageManager::RefillRacks() {
    int64_t stored = 0;
    for (const BookTypeOffice1 genre : StorageCounters::kGenres) {
        const int count = StorageCounters::Get(genre);
        stored += count;
        int rebuilt = 0;
        // With 12 stored and room for 9, 9 are rebuilt and the counter drops to 9. A negative
        // counter rebuilds none and is set to 0.
        for (; rebuilt < count && !IsFullStorage(); ++rebuilt) GetBoxEmptyHolder()->Creat(genre);
        // What did not fit would otherwise come back at every start.
        if (rebuilt != count) StorageCounters::Set(genre, rebuilt);
    }
    if (stored < 0) DataManager::Set(DataName::CurrentBoxStorage_NewYork, 0);
    view->SetView(true);
    view->UpdateView(GetStorageCapacity(), GetCurrentStorageAmount());
}

int StorageManager::TruckCapacity() const {
    return truckController->truckCapacity;
}

int StorageManager::GetStorageCapacity() const {
    // Takes the first rack's capacity for all of them: 4 racks of 30 count as 120. The list must
    // not be empty, or at(0) throws.
    return boxStorageList.at(0)->_boxHolder->capacity * int(boxStorageList.size());
}

int StorageManager::GetCurrentStorageAmount() const {
    int amount = 0;
    for (const auto& rack : boxStorageList) amount += rack->_boxHolder->Count();
    return amount;
}

Ref<BoxStorage> StorageManager::GetBoxEmptyHolder() const {
    for (const auto& rack : boxStorageList) {
        if (!rack->IsFullStorage()) return rack;
    }
    return nullptr;
}

Ref<BoxTransporter> StorageManager::GetTransporter() {
    // Searched from the back, against the order of filling, so the racks filled last are emptied
    // first.
    for (auto rack = boxStorageList.rbegin(); rack != boxStorageList.rend(); ++rack) {
        if ((*rack)->_boxHolder->HasBox()) return *rack;
    }
    return nullptr;
}

void StorageManager::StackBoxesInHolders() {
    After(kShelveSeconds, [this] { TransportToStorage(); });
}

void StorageManager::TransportToStorage() {
    const Ref<BoxStorage> rack = GetBoxEmptyHolder();
    // With the racks full the box stays on the entry stack, uncounted, until a later call finds
    // room.
    if (!rack || storageBoxHolder->IsEmpty()) return;
    StorageCounters::Add(storageBoxHolder->Top()->bookType, 1);
    rack->_boxHolder->Push(*storageBoxHolder->Pop());
}

void StorageManager::TransportPermission() {
    _startTransportPermission = true;
    SetTransportTrigger();
    UpdateStorage();
}

void StorageManager::UpdateStorage() {
    view->UpdateView(GetStorageCapacity(), GetCurrentStorageAmount());
    // Loading takes the racks below a truckload, and this return then leaves the trigger as it is,
    // so the loading can go on. FullTruck sets it anew.
    if (!_startTransportPermission || !CanTransport()) return;
    SetTransportTrigger();
    if (_truckFilled || TruckController::IsOnboarded()) return;
    CurrentOffice().player->PlayerCantControll();
    truckCam->Show();
}

void StorageManager::SetTransportTrigger() {
    boxToMoneyDelieryTable->_tableZoneSend->Self().Get<Collider>().SetTrigger(CanTransport());
}

void StorageManager::FullTruck() {
    _truckFilled = true;
    SetTransportTrigger();
    if (TruckController::IsOnboarded()) return;
    CurrentOffice().player->canControllByUser = true;
    truckCam->Hide();
    EndMissionEvent::Raise(MissionID::OnBoardFillTruck);
}

} // namespace Quillmont
