/*
 * Answers the bot's questions about the office by searching the scene afresh on each call. Most
 * answers are lists that pair a zone to walk into with an amount, which `Chores` weighs against
 * the distance. Where goods have a genre the list holds racks, which add the room left and
 * separate zones for putting in and taking out. An empty list means there is nothing of that kind
 * to go to. `LeftToCount` and `Goal` read the mission creator without a null check, so `Mission`
 * has to have found a mission first.
 */
#include "play/bot/Survey.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/OutdoorPackingSystem.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyroomZone.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/library/Desks.h"
#include "game/library/LibraryStations.h"
#include "game/minigame/FindItems.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/TokenZones.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/stations/TakeAwayDesk.h"
#include "game/stations/WhiteBooksToCharBooks.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManager.h"

namespace Quillmont {
namespace {

constexpr float kBodyReach = 0.7f; ///< The manager's radius, and a little more.

/// The zone and the stack of every station of a kind.
template <class Station, class ZoneMember, class StackMember>
Spots SpotsOf(ZoneMember zone, StackMember stack) {
    Spots spots;
    for (const Ref<Station>& station : Scenes::FindAll<Station>()) {
        // Stations with an empty stack are listed too, with amount 0: an empty input is the very
        // one that `Neediest` should favour.
        spots.push_back({((*station).*zone)->Self(), ((*station).*stack)->Count()});
    }
    return spots;
}

} // namespace

Player& Survey::Manager() {
    return CurrentOffice().player->Self().Get<Player>();
}

float Survey::DistanceTo(const Object& object) {
    return Distance(Flat(Manager().Self().Position()), Flat(object.Position()));
}

bool Survey::Touches(const Object& zone, const Vec3& point) {
    const Bounds bounds = zone.Get<Collider>().WorldBounds();
    const Vec3 beyond = glm::abs(point - bounds.Center()) - bounds.Size() / 2.0f;
    // Height plays no part, as x and z alone are compared. For a zone 4 wide centred on x = 10, a
    // point at 12.5 lies 0.5 beyond the edge and touches, while one at 13 lies 1 beyond and does
    // not.
    return beyond.x < kBodyReach && beyond.z < kBodyReach;
}

MissionID Survey::Mission() {
    // With no creator or no current mission the answer is `None`, so `Legs` can compare missions
    // at any time, also between two of them.
    const auto mission = MissionCreator::Instance() ? MissionCreator::Instance()->GetCurrentMission() : nullptr;
    return mission ? mission->ID : MissionID::None;
}

int Survey::LeftToCount() {
    const MissionsDefinition& goal = *MissionCreator::Instance()->GetCurrentMission()->missionSo;
    return goal.requiredAmount - goal.currentAmount;
}

std::optional<Vec3> Survey::Goal() {
    const auto view = MissionCreator::Instance()->GetCurrentMissionObject();
    // While the mission's point is inactive there is no goal, even if the model names a tutorial
    // point.
    if (!view || !view->_point->Self().IsActiveInHierarchy()) return std::nullopt;
    const Ref<Object> point = view->GetModel()->tutorialPoint;
    // The tutorial point takes precedence over the view's own point when the model has one.
    return point ? point->Position() : view->_point->GetPoint().Position();
}

Spots Survey::Printers() {
    return SpotsOf<PrinterTable>(&PrinterTable::_tableZone, &Table::paperHolder);
}

Spots Survey::Desks() {
    Spots desks = SpotsOf<PaperToMoneyTable>(&Table::recieveZone, &Table::paperHolder);
    // A spot holds just the zone, so the table is looked up again from there through its parents.
    // This relies on each receiving zone lying beneath its own table.
    std::erase_if(desks, [](const Spot& desk) { return !desk.zone->FindInParents<PaperToMoneyTable>()->canWork; });
    return desks;
}

Ref<Object> Survey::JoyRoomCall() {
    const Ref<JoyRoomManager> room = Simulation::GetModel<Office1Model>().joyRoomManager;
    const Ref<MainPanel> hud = CurrentOffice().mainPanel;
    // The null checks come before `CanGoJoyroom` and the reads below, which go through these
    // references. Any condition that fails gives null, as does a mood that is not negative.
    if (!room || !room->joyroomZoneObj || !hud || !hud->moodStatus || !room->CanGoJoyroom()) return nullptr;
    if (!hud->moodStatus->_IsNegativeMood) return nullptr;
    const Ref<Object> ready = room->joyroomZoneObj->goToJoyroom;
    if (!ready || !ready->IsActiveInHierarchy()) return nullptr;
    return &ready->FindInChildren<JoyroomZone>()->Self();
}

Spots Survey::CustomerDesks() {
    return SpotsOf<TakeAwayDesk>(&Table::recieveZone, &Table::paperHolder);
}

Spots Survey::CashPiles() {
    Spots piles;
    for (const auto& zone : Scenes::FindAll<TokenHohlderZone>()) {
        // Empty piles must stay out: `CollectCash` divides what is lacking by 3 or 16, and for a
        // lack of 2 that gives 0, a threshold that a pile of 0 would pass.
        if (zone->_tokenHolder->TokensAmount > 0) piles.push_back({zone->Self(), zone->_tokenHolder->TokensAmount});
    }
    return piles;
}

Spots Survey::BinderInputs() {
    return SpotsOf<PaperToBoxTable>(&PaperToBoxTable::_paperHolderZone, &Table::paperHolder);
}

Spots Survey::BinderOutputs() {
    // The zone and the stack are members of `BoxMakingTable`, which is why the authors' desks
    // below can be read through the same two.
    return SpotsOf<PaperToBoxTable>(&BoxMakingTable::_boxHolderZone, &BoxMakingTable::_TableboxHolder);
}

Spots Survey::AuthorInputs() {
    using Desk = WhiteBooksToCharBooks;
    return SpotsOf<Desk>(&Desk::_WhiteBookHolderZone, &Desk::whiteBookHolder);
}

Spots Survey::AuthorOutputs() {
    return SpotsOf<WhiteBooksToCharBooks>(&BoxMakingTable::_boxHolderZone, &BoxMakingTable::_TableboxHolder);
}

Spot Survey::Storage() {
    const StorageManager& storage = *Scenes::Find<StorageManager>(Hidden::Include);
    // Adds what is stored to what still lies on the holder: 20 stored and 3 on the holder make 23.
    return {storage.boxHolderZoneReceive->Self(),
            storage.GetCurrentStorageAmount() + storage.storageBoxHolder->Count()};
}

Racks Survey::Shelves() {
    Racks shelves;
    for (const Ref<BookShelf>& shelf : Scenes::FindAll<BookShelf>()) {
        // A shelf whose receiving zone is inactive is left out, since the bot could not hand books
        // over there.
        if (!shelf->IsInitialized() || !shelf->_tableZoneRecieve->Self().IsActiveInHierarchy()) continue;
        const BookHolder& books = *shelf->_bookHolder;
        // The fields run in, out, genre, amount, room. `StockShelves` walks to the first zone with
        // books in hand and to the second to fetch some, so swapping them would reverse the
        // errand.
        shelves.push_back(
            {shelf->_tableZoneRecieve->Self(), shelf->_tableZoneSend->Self(), books.type, books.Count(), books.Room()});
    }
    return shelves;
}

Racks Survey::BookStorages() {
    Racks storages;
    for (const Ref<BookStorage>& storage : Scenes::FindAll<BookStorage>()) {
        const BookHolder& books = *storage->_holder;
        // Full and empty storages are both listed, so callers test `room` before bringing books
        // and `amount` before fetching them.
        storages.push_back(
            {storage->_reciveZone->Self(), storage->_sendZone->Self(), storage->Genre(), books.Count(), books.Room()});
    }
    return storages;
}

Spots Survey::Truck() {
    const Ref<Truck_Office2> truck = Scenes::Find<Truck_Office2>();
    // An empty truck gives an empty list, which `StreetWaits` depends on: it takes any entry here
    // as books ready to fetch.
    if (!truck || !truck->canTransport || truck->bookHolder->IsEmpty()) return {};
    return {{truck->sendZone->Self(), truck->bookHolder->Count()}};
}

Spots Survey::ReadBooks() {
    Spots places;
    for (const Ref<DeskModel>& place : Scenes::FindAll<DeskModel>()) {
        const BookHolder& books = *place->bookHolder;
        // Passes over desks with no book, those whose holder has `cantPush` set and those that
        // have an `OfficeWorker`.
        if (!books.HasBook() || books.cantPush || place->OfficeWorker) continue;
        if (!place->_tableZoneSend->Self().IsActiveInHierarchy()) continue;
        places.push_back({place->_tableZoneSend->Self(), books.Count()});
    }
    return places;
}

Spots Survey::IdleCounters() {
    Spots counters;
    const auto note = [&counters](const Ref<CustomerQueue>& queue, const Ref<CashierCounterHelper>& counter) {
        // The amount is the length of the queue, so of two counters equally far away `Richest`
        // picks the one with more customers waiting.
        if (queue && counter && queue->Count() > 0 && !counter->HasCashierHelper()) {
            counters.push_back({counter->cashierHelperZone->Self(), queue->Count()});
        }
    };
    for (const Ref<Cashier>& cashier : Scenes::FindAll<Cashier>()) {
        note(cashier->customerQueue, cashier->cashierCounter);
        // Each cashier may have a second queue with its own counter, judged separately; `note`
        // skips a pair with either half missing.
        note(cashier->customerQueue2, cashier->cashierCounter2);
    }
    for (const Ref<CashierDoubleSide>& cashier : Scenes::FindAll<CashierDoubleSide>()) {
        note(cashier->customerQueue, cashier->cashierCounter);
    }
    return counters;
}

Racks Survey::StreetOrder() {
    const Ref<OutdoorPackingSystem> table = OutdoorPackingSystem::Instance();
    if (!table || !table->Self().IsActiveInHierarchy() || !table->vehicle) return {};
    const OutdoorVehicleOrder& order = table->vehicle->GetOrder();
    Racks piles;
    for (const Ref<BookHolderZoneReceive>& zone : table->Self().FindAllInChildren<BookHolderZoneReceive>()) {
        const BookHolder& books = *zone->_holder;
        const int genre = OrderGenreIndex(books.type);
        // A negative index means the genre has no place in the order, so it must not reach
        // `Requested` or `Loaded`.
        if (genre < 0) continue;
        // Books already on the pile count as delivered: with 5 requested, 2 loaded and 1 on the
        // pile, 2 are lacking. Room is then the smaller of that and the holder's own room, and at
        // 0 or below `Chores` brings no more of this genre.
        const int lacking = order.Requested(genre) - order.Loaded(genre) - books.Count();
        piles.push_back({zone->Self(), nullptr, books.type, books.Count(), std::min(books.Room(), lacking)});
    }
    return piles;
}

Ref<Object> Survey::SearchSpot() {
    const Ref<Office2Minigame::MinigameStartZone> spot = Scenes::Find<Office2Minigame::MinigameStartZone>();
    // Null stands both for no spot and for one that cannot be used now; `PlaySearch` then leaves
    // its timer as it was.
    return spot && spot->canUse ? &spot->Self() : nullptr;
}

int Survey::Total(const Spots& spots) {
    int total = 0;
    for (const Spot& spot : spots) total += spot.amount;
    return total;
}

} // namespace Quillmont
