/*
 * Ends missions at places on the floor and steers the current mission's pointer to what the player
 * should do next. The waypoint reacts to an unlock, while the trip and saving marks decide again
 * on each update and act only while their mission is current. For saving, Owed gives the price,
 * Stop weighs it against the cash and picks a station through the scoring helpers at the top, and
 * OnUpdate moves the work object there. Stop keeps its choice and timers between frames, so that
 * the pointer does not flicker between near-equal stations.
 */
#include "game/missions/MissionMarks.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/TokenZones.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/stations/TakeAwayDesk.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/upgrades/UpgradeSystem.h"
#include "game/zones/Unlockzone.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr float kStopCost = 15;       ///< What a stop is worth in units of walking.
constexpr float kWalkPerSheet = 2.5f; ///< The detour that each sheet less on a desk is worth.
constexpr float kSamePlace = 1;

float DistanceTo(const Object& zone) {
    return Distance(Flat(CurrentOffice().player->Self().Position()), Flat(zone.Position()));
}

/// The one with the best score, or none.
template <class Item, class Score>
Ref<Object> Best(const std::vector<Ref<Item>>& items, Score score) {
    Ref<Object> best;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const Ref<Item>& item : items) {
        // A score function returns nothing to rule an item out. The comparison below is strict, so
        // of equal scores the first found wins.
        const std::optional<std::pair<Object*, float>> scored = score(*item);
        if (scored && scored->second > bestScore)
            std::tie(best, bestScore) = std::pair(Ref<Object>(*scored->first), scored->second);
    }
    return best;
}

/// The desk that takes paper and holds the least, for the nearest walk.
Ref<Object> NeediestDesk() {
    // Fewer sheets and a shorter walk both raise the score: an empty desk 10 away gets -10 and
    // beats one with 2 sheets 6 away, at -5 - 6 = -11.
    const auto score = [](const Table& desk) {
        return std::optional(std::pair(&desk.recieveZone->Self(), -float(desk.paperHolder->Count()) * kWalkPerSheet -
                                                                      DistanceTo(desk.recieveZone->Self())));
    };
    const Ref<Object> desk = Best(Scenes::FindAll<PaperToMoneyTable>(), [&](const PaperToMoneyTable& table) {
        return table.canWork ? score(table) : std::nullopt;
    });
    // Take-away desks count only when no paper table can work.
    return desk ? desk : Best(Scenes::FindAll<TakeAwayDesk>(), score);
}

Ref<Object> RichestPile() {
    // Cash per unit of effort: 100 tokens 5 away score 100 / 20 = 5 and beat 200 tokens 35 away,
    // at 200 / 50 = 4. The stop cost also keeps the divisor above zero when the player stands on
    // the pile.
    return Best(Scenes::FindAll<TokenHohlderZone>(), [](TokenHohlderZone& pile) {
        const int amount = pile._tokenHolder->TokensAmount;
        return amount > 0
                   ? std::optional(std::pair(&pile.Self(), float(amount) / (DistanceTo(pile.Self()) + kStopCost)))
                   : std::nullopt;
    });
}

Ref<Object> RichestPrinter() {
    return Best(Scenes::FindAll<PrinterTable>(), [](PrinterTable& printer) {
        // The half sheet lets empty printers be ranked by distance; without it they would all
        // score 0.
        const float sheets = float(printer.paperHolder->Count()) + 0.5f;
        return std::optional(
            std::pair(&printer._tableZone->Self(), sheets / (DistanceTo(printer._tableZone->Self()) + kStopCost)));
    });
}

/// Where customers queue at a counter that nobody serves: the place to stand.
Ref<Object> UnservedCounter() {
    for (const Ref<Cashier>& cashier : Scenes::FindAll<Cashier>()) {
        for (const auto& [queue, counter] : {std::pair(cashier->customerQueue, cashier->cashierCounter),
                                             std::pair(cashier->customerQueue2, cashier->cashierCounter2)}) {
            if (queue && counter && queue->Count() > 0 && !counter->HasCashierHelper())
                return counter->cashierHelperZone->Self();
        }
    }
    return nullptr;
}

/// A shop's own work for the player's hands: the shelf with the most room for a genre that he carries, else the
/// parked truck, else the storage that holds the most books.
Ref<Object> ShopStock() {
    const BookHolder& hands = *CurrentOffice().player->Self().Get<Player>()._bookHolder;
    if (!hands.IsEmpty()) {
        // With books in hand this result is final: if no shelf takes them there is no stop, and
        // neither truck nor storage is tried.
        return Best(Scenes::FindAll<BookShelf>(), [&hands](BookShelf& shelf) {
            const bool takes = shelf.IsInitialized() && shelf._tableZoneRecieve->Self().IsActiveInHierarchy() &&
                               shelf._bookHolder->Room() > 0 && hands.HasBookWithType(shelf._bookHolder->type);
            return takes ? std::optional(std::pair(&shelf._tableZoneRecieve->Self(),
                                                   float(shelf._bookHolder->Room()) * kWalkPerSheet -
                                                       DistanceTo(shelf._tableZoneRecieve->Self())))
                         : std::nullopt;
        });
    }
    const Ref<Truck_Office2> truck = Scenes::Find<Truck_Office2>();
    if (truck && truck->canTransport && !truck->bookHolder->IsEmpty()) return truck->sendZone->Self();
    return Best(Scenes::FindAll<BookStorage>(), [](BookStorage& storage) {
        const int books = storage._holder->Count();
        return books > 0 ? std::optional(std::pair(&storage._sendZone->Self(), float(books))) : std::nullopt;
    });
}

} // namespace

void MissionArea::OnTriggerEnter(Collider& other) {
    if (!canUse || !other.Self().Find<Player>()) return;
    // Cleared before the event goes out, so that a second contact during it cannot end the mission
    // twice; OnEnabled sets it again.
    canUse = false;
    EndMissionEvent::Raise(ID);
    Self().Hide();
}

void MissionWaypoint::OnEnabled() {
    WhileEnabled(UnlockItem::OnExecute(), &MissionWaypoint::MoveOnIfOwned);
    // The item may already be owned when the point appears, and then no unlock would come to move
    // it.
    MoveOnIfOwned();
}

void MissionWaypoint::MoveOnIfOwned() {
    if (!Economy::HasItemInInventory(itemId)) return;
    Self().SetPosition(next);
    const MissionCreator& missions = *MissionCreator::Instance();
    // The point has moved either way, but the pointer is left alone while it serves another
    // mission.
    if (missions.IsCurrent(ID)) missions.GetCurrentMissionObject()->ChangePointer(Self());
}

void MissionTrip::OnUpdate() {
    const MissionCreator& missions = *MissionCreator::Instance();
    if (!missions.IsCurrent(ID)) return;
    const Player& player = CurrentOffice().player->Self().Get<Player>();
    const int carried = boxes ? player._boxHolder->Count() : player._paperHolder->Count();
    missions.GetCurrentMissionObject()->ChangePointer(carried > 0 ? Self() : *fetch);
}

void MissionSaving::OnUpdate() {
    const MissionCreator& missions = *MissionCreator::Instance();
    if (!missions.IsCurrent(ID)) return;
    const Ref<Object> stop = Stop();
    if (stop) work->SetPosition(Flat(stop->Position()));
    missions.GetCurrentMissionObject()->ChangePointer(stop ? *work : Self());
}

Ref<Object> MissionSaving::Stop() {
    const float step = Time::Delta();
    // A cash target never counts as covered, so Owed is not asked for one. Otherwise the time goes
    // back to 0 as soon as the cash reaches the price.
    _shortFor = !target && Balance::GetCash() >= Owed() ? 0 : _shortFor + step;
    // Cash that has covered the price for a moment may fall short only while it changes hands.
    if (_shortFor == 0 || (!target && !_stop && _shortFor < kSettleSeconds)) return _stop = nullptr;

    // An office with no desk that pays for paper is a shop: its cash is earned at the counter.
    Ref<Object> desk = NeediestDesk();
    // Decided before the next line may drop the desk; otherwise empty hands would make an office
    // with desks count as a shop.
    const bool shop = !desk;
    if (desk && CurrentOffice().player->Self().Get<Player>()._paperHolder->IsEmpty()) desk = nullptr;
    const Ref<Object> pile = desk ? nullptr : RichestPile();
    const Ref<Object> counter = desk || pile || !shop ? nullptr : UnservedCounter();
    const Ref<Object> stock = desk || pile || counter || !shop ? nullptr : ShopStock();
    const Ref<Object> wanted = desk ? desk : pile ? pile : counter ? counter : shop ? stock : RichestPrinter();
    if (!wanted) return _stop = nullptr;
    const Work kind = desk      ? Work::Desk
                      : pile    ? Work::Cash
                      : counter ? Work::Counter
                      : shop    ? Work::Stock
                                : Work::Printer;

    // A different best station restarts the count, so two that alternate every second never reach
    // 1.5 seconds, and the pointer stays while its stop is still good.
    _candidateFor = wanted == _candidate ? _candidateFor + step : 0;
    _candidate = wanted;
    // Hands that fill or empty call for other work at once; the same work elsewhere, or cash that has come, waits.
    const bool handsChanged = (kind == Work::Desk) != (_work == Work::Desk) ||
                              (kind == Work::Stock && _work == Work::Stock && wanted != _stop &&
                               CurrentOffice().player->Self().Get<Player>()._bookHolder->IsEmpty() != _emptyHanded);
    // With no stop yet StopIsGone is true, so the first choice is taken without a wait. Stop and
    // kind are stored together, since StopIsGone reads the stop by its kind.
    if (handsChanged || StopIsGone() || _candidateFor >= kSettleSeconds) {
        _stop = wanted;
        _work = kind;
        _emptyHanded = CurrentOffice().player->Self().Get<Player>()._bookHolder->IsEmpty();
    }
    return _stop;
}

bool MissionSaving::StopIsGone() const {
    if (!_stop || !_stop->IsActiveInHierarchy()) return true;
    // The pointer stays behind the counter while the player serves there.
    if (_work == Work::Counter) return !_stop->Get<CashierHelperZone>().isPlayerCashier && _stop != UnservedCounter();
    // A pile is spent once it is empty. Desks, printers and stock last until hidden, and otherwise
    // give way by the settle time or a change of hands.
    return _work == Work::Cash && _stop->Get<TokenHohlderZone>()._tokenHolder->TokensAmount == 0;
}

int MissionSaving::Owed() {
    if (level) return std::max(CurrentOffice().upgradeSystem->GetPrice(*level), 0);
    const Vec3 point = Flat(Self().Position());
    // The scene is searched again only while no zone is known or once the point has moved. If
    // several zones lie within kSamePlace, the last one found is kept.
    if (!_zone || Distance(point, _zoneAt) > 1e-3f) {
        _zone = nullptr;
        _zoneAt = point;
        for (const Ref<Unlockzone>& zone : Scenes::FindAll<Unlockzone>()) {
            if (Distance(Flat(zone->Self().Position()), point) < kSamePlace) _zone = zone;
        }
    }
    // With 0 owed, Stop takes the price as covered by any cash that is not negative, and the
    // pointer goes to the point itself.
    if (!_zone || !_zone->Self().IsActiveInHierarchy() || _zone->IsADZone() || _zone->IsUnlocked()) return 0;
    return _zone->Owed();
}

void Hand::OnUpdate() {
    if (Input::PointerPressed() && !WindowController::IsDialogShowing()) Self().Hide();
}

} // namespace Quillmont
