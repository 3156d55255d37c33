/*
 * Runs the book store's customers, from the draw of a shelf to the counter. The spawner looks for
 * room at a steady pace and starts a separate routine that draws a shelf, creates the customer and
 * gives it a place there. On its walk the customer compares its shelf with the others and may swap
 * places. Both choices work on a snapshot of the stock and come back as an index into shelfList. A
 * place is held from SetShelf until the customer sets off for the counter.
 */
#include "game/customers/CustomerOffice2.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/customers/CustomerWaitToPlayStateOffice2.h"
#include "game/customers/EmojiObject.h"
#include "game/customers/ShelfChoice.h"
#include "game/kernel/Extensions.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/BookHolder.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr float kLookSeconds = 1;
constexpr float kCounterRadius = 5;
constexpr float kShelfDrawSeconds = 0.5f;

const std::vector<Ref<BookShelf>>& Shelves() {
    return Simulation::GetModel<Office2Model>().shelfList;
}

// Keeps the order of the shelves, because the choosing functions return positions that the callers
// use as indices into the same list.
std::vector<ShelfStock> Stock(const std::vector<Ref<BookShelf>>& shelves) {
    std::vector<ShelfStock> stock;
    stock.reserve(shelves.size());
    for (const Ref<BookShelf>& shelf : shelves)
        stock.push_back({shelf->_bookHolder->type, shelf->_bookHolder->NumberOfBooks(), shelf->HasCustomerPoint()});
    return stock;
}

} // namespace

void CustomerOffice2::Initialized(Cashier& cashier) {
    CustomerBase::Initialized(cashier);
    emojiObj->HideEmoji();
    // Has to follow the base's Initialized, which assigns the speed: 2 from the data becomes 3, or
    // 6 if a fever is on.
    _agent->speed *= speedFactor;
}

Ref<BookShelf> CustomerOffice2::GetShelf() const {
    return GetBookShelf().As<BookShelf>();
}

void CustomerMoveToBookShelfZoneStateOffice2::Enter() {
    CustomerState::Enter();
    // The shelf is dereferenced at once, so it must be set by now; the spawner does that right
    // after Instantiate.
    const BookShelf& shelf = *_customer->GetShelf();
    Log::Info("--------------------->>>>>" + _customer->Self().name);
    Log::Info("--------------------->>>>>" + shelf.Self().name);
    Log::Info("--------------------->>>>>" + shelf._tableZoneRecieve->Self().name);
    WalkToShelf();
}

// Zone and target both come from the current shelf, so this has to run again after each change of
// shelf.
void CustomerMoveToBookShelfZoneStateOffice2::WalkToShelf() {
    selectedZone = _customer->GetShelf()->_tableZoneRecieve;
    _target = ReplaceY(_customer->GetBookShelfPoint()->Position(), _customer->Self().Position().y);
    _customer->MoveToDestination(_target);
    _customer->SetAnimation(CustomerAnimationType::Walk);
}

// Polls the flag that ReachedTarget sets. The first look at other shelves comes two seconds into
// the walk, one for the opening wait and one for the wait in the loop.
Routine CustomerMoveToBookShelfZoneStateOffice2::Execute() {
    co_await Seconds(kLookSeconds);
    while (!reachedTarget) {
        co_await Seconds(kLookSeconds);
        LookForFullerShelf();
    }
    co_await NextFrame();
}

void CustomerMoveToBookShelfZoneStateOffice2::ReachedTarget() {
    Log::Info("Entered selected zone");
    reachedTarget = true;
}

void CustomerMoveToBookShelfZoneStateOffice2::LookForFullerShelf() {
    const auto& shelves = Shelves();
    const auto current = std::ranges::find(shelves, _customer->GetShelf());
    // If the customer's shelf is not in the list there is nothing to compare with, and the walk
    // goes on unchanged.
    if (current == shelves.end()) return;
    if (const std::optional<size_t> fuller = FullerShelf(Stock(shelves), size_t(current - shelves.begin()))) {
        // The old place goes back first, since SetShelf overwrites the references needed to return
        // it.
        _customer->SetFreeShelf();
        _customer->SetShelf(*shelves[*fuller]);
    }
    // Again also to the same place: a shelf that has just appeared is still growing to its size, and so were the
    // places in front of it when the walk began.
    WalkToShelf();
}

void CustomerRecieveBookStateOffice2::Look() {
    if (_customer->holder->HasBook()) _customer->SetAnimation(CustomerAnimationType::Collect);
}

EmojiObject& CustomerRecieveBookStateOffice2::Emoji() const {
    return *_customer->emojiObj;
}

void CustomerMoveToCashierZoneStateOffice2::Enter() {
    CustomerMoveToCashierZoneState::Enter();
    // From here on GetShelf returns nothing, so the states that follow can't rely on it.
    _customer->SetFreeShelf();
}

Routine CustomerMoveToCashierZoneStateOffice2::Execute() {
    return ArriveWithin(kCounterRadius, destination);
}

AbstractState& CustomerStateMachineOffice2::ConfigureStateMachine() {
    return AddShelfCourse<CustomerMoveToBookShelfZoneStateOffice2, CustomerRecieveBookStateOffice2,
                          CustomerMoveToCashierZoneStateOffice2, CustomerWaitToPlayStateOffice2>(
        Self().Get<CustomerOffice2>());
}

bool CustomerManagerOffice2::CanMove() const {
    return !Shelves().empty();
}

// An area that is not set counts as not owned.
bool CustomerManagerOffice2::IsShelfAreaUnlocked(const Ref<PlayerInventoryItem>& area) {
    return area && Economy::HasItemInInventory(area->Id);
}

// The limit that the spawn loop checks, in place of GetTotalCustomer. Only the first cashier is
// asked about a second line, and an office without cashiers counts as having one line.
int CustomerManagerOffice2::GetTotalShelfPoint() const {
    const Office2Model& store = Simulation::GetModel<Office2Model>();
    const auto& cashiers = CurrentOffice().cashierList;
    const bool twoLines = !cashiers.empty() && cashiers.front()->Has2Line();
    int owned = 0;
    for (const auto& area : {store.scienceInventory, store.magicInventory, store.musicInventory, store.comicInventory})
        owned += IsShelfAreaUnlocked(area) ? 1 : 0;
    return BookCustomerLimit(owned, twoLines);
}

// Counts taken and free places alike through GetCustomerPosCount: shelves with 3 and 4 places give
// 7.
int CustomerManagerOffice2::GetTotalCustomer() const {
    int places = 0;
    for (const Ref<BookShelf>& shelf : Shelves()) places += shelf->GetCustomerPosCount();
    return places;
}

bool CustomerManagerOffice2::HasShelfPoint() const {
    return std::ranges::any_of(Shelves(), [](const Ref<BookShelf>& shelf) { return shelf->HasCustomerPoint(); });
}

Ref<BookShelf> CustomerManagerOffice2::GetFreeShelf() {
    const auto& shelves = Shelves();
    if (shelves.empty()) return nullptr;
    // Drawing a shelf and not a genre favours genres with more shelves: of four shelves, three of
    // one type give that type three entries out of four. The result may be null while other genres
    // still have places.
    const BookTypeOffice1 wanted = Random::Pick(shelves)->_bookHolder->type;
    const std::optional<size_t> chosen = FullestFreeShelf(Stock(shelves), wanted);
    return chosen ? shelves[*chosen] : nullptr;
}

Routine CustomerManagerOffice2::Create() {
    while (true) {
        // HasShelfPoint accepts a free place of any genre, whereas a draw covers one genre and can
        // fail. The retries therefore run in a routine of their own, which is not awaited here,
        // and this loop keeps its pace.
        if (CanMove() && HasCashier() && std::ssize(CurrentOffice().customersList) < GetTotalShelfPoint() &&
            HasShelfPoint()) {
            StartRoutine(SetShelf());
        }
        co_await Seconds(float(createTime));
    }
}

// Draws a genre afresh every half second until one has a free place, and ends after making one
// customer.
Routine CustomerManagerOffice2::SetShelf() {
    // Several of these may be drawing at once; one that finds the store full by then makes nobody.
    while (std::ssize(CurrentOffice().customersList) < GetTotalShelfPoint()) {
        if (const Ref<BookShelf> shelf = GetFreeShelf(); shelf && shelf->HasCustomerPoint()) {
            Log::Info("Instantiating Customer");
            // Nothing is awaited between finding the place and taking it, so draws that run in
            // turn can't both get the same one.
            CustomerBase& customer = Instantiate();
            customer.SetShelf(*shelf);
            SetMesh(customer);
            co_return;
        }
        co_await Seconds(kShelfDrawSeconds);
    }
}

void CustomerManagerOffice2::SetMesh(CustomerBase& customer) {
    customer.meshRenderer->SetModel(CurrentOffice().customerSkinSo->GetAnimalMesh());
}

} // namespace Quillmont
