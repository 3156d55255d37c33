/*
 * Tracks reading places from reservation to the book's removal, and finds free or finished ones
 * for customers and workers. A place's state lies in three fields: isReserved, the stack's
 * cantPush and the worker's claim. A finished place is reserved, open and unclaimed; handing over
 * its last book makes it free and blocked again.
 */
#include "game/library/Desks.h"

#include <limits>

#include "game/kernel/messages/StackMessages.h"
#include "game/office/Office3Controller.h"

namespace Quillmont {

// An early return leaves both stacks untouched, so a carrier may simply try again later.
void DeskModel::Transport(BookHolder& newHolder) {
    if (!bookHolder->HasBook() || bookHolder->cantPush) return;
    if (newHolder.cantPush || !newHolder.Accepts()) return;
    auto& handed = Simulation::Schedule<BookTransportToHolderFinish>();
    // The message takes the top book before Pop removes it from the stack.
    handed.box = bookHolder->Top();
    handed.fromHolder = *bookHolder;
    handed.toHolder = newHolder;
    newHolder.Push(*bookHolder->Pop());
    ResetDesk(bookHolder->HasBook());
}

void DeskModel::ResetDesk(bool hasBook) {
    isReserved = hasBook;
    if (hasBook) return;
    bookHolder->cantPush = true;
    OfficeWorker = nullptr;
}

void DeskController::OnFirstFrame() {
    // Desks start out free, and a free place must be blocked, or its stack would pass for one
    // whose reading is over.
    for (const Ref<DeskModel>& place : Desks) place->bookHolder->cantPush = true;
    Initialize();
}

void DeskController::Initialize() {
    if (const Ref<Office3Controller>& office = Office3Controller::Instance(); office && office->deskManager) {
        office->deskManager->AddDeskToManager(*this);
    }
    for (const Ref<DeskModel>& place : Desks) {
        place->_tableZoneRecieve->SetBoxHolder(*place->bookHolder);
        place->_tableZoneSend->SetTransporter(*place);
    }
}

Ref<DeskModel> DeskController::GetEmptyPlaceModel() const {
    for (const Ref<DeskModel>& place : Desks) {
        if (!place->isReserved) return place;
    }
    return nullptr;
}

Ref<DeskModel> DeskController::GetFilledPlace() const {
    for (const Ref<DeskModel>& place : Desks) {
        // A reserved but blocked place is still awaited or read at, so its book must stay.
        if (place->isReserved && !place->bookHolder->cantPush && !place->OfficeWorker) return place;
    }
    return nullptr;
}

Ref<DeskController> DeskController::GetFilledDesk() {
    for (const Ref<DeskModel>& place : Desks) {
        if (place->bookHolder->HasBook() && !place->bookHolder->cantPush && !place->OfficeWorker) return this;
    }
    return nullptr;
}

// Unlike DeskModel::ResetDesk, this leaves the stack's cantPush as it is.
void DeskController::ResetDeskModel(DeskModel& place, bool isThereBook) {
    place.isReserved = isThereBook;
    if (!isThereBook) place.OfficeWorker = nullptr;
}

// Only finds a place and does not reserve it: until the caller does, another call may return the
// same one. At distances 4, 2 and 2 the second desk wins, because only a strictly smaller distance
// replaces the best.
std::optional<DeskControllerData> DeskManager::GetEmptyDesk(const Vec3& position) {
    lastOccupiedDeskControllers.clear();
    for (const Ref<DeskController>& desk : controller) {
        if (desk && desk->GetEmptyPlaceModel()) lastOccupiedDeskControllers.push_back(desk);
    }
    Ref<DeskController> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<DeskController>& desk : lastOccupiedDeskControllers) {
        const float distance = Distance(desk->Self().Position(), position);
        if (distance < best) {
            best = distance;
            nearest = desk;
        }
    }
    if (!nearest) return std::nullopt;
    // Cannot be null, since the list above took in only desks with an empty place.
    const Ref<DeskModel> place = nearest->GetEmptyPlaceModel();
    return DeskControllerData{nearest, place, place->PlaceHolder};
}

std::vector<Ref<DeskController>> DeskManager::FindfilledDesk() const {
    std::vector<Ref<DeskController>> filled;
    for (const Ref<DeskController>& desk : controller) {
        if (desk && desk->GetFilledDesk()) filled.push_back(desk);
    }
    return filled;
}

} // namespace Quillmont
