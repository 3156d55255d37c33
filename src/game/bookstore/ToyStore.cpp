/*
 * Stocks the toy corner's shelves and plays a truck's delivery beside it, two flows that run
 * independently. A player entering the receive area makes the controller start a routine that
 * creates toys at his stack and pushes them onto the first shelf with room. The truck runs a cycle
 * from start to delivery point to exit and back, guarded by two flags, while the delivery scene
 * sends it in and later away. Toys on the shelves carry the reservation mark that the controller
 * hands out.
 */
#include "game/bookstore/ToyStore.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "game/kernel/Office2Model.h"
#include "game/player/Player.h"
#include "game/stations/ToyShelf.h"

namespace Quillmont {

// Tweens are killed before the pose is set, or one still running would pull the truck away from
// its start.
void ToyStoreTruck::Reset() {
    Tween::KillAll(Self());
    Self().SetPose(startPos->Position(), startPos->Rotation());
    _delivering = false;
    _atStart = true;
    if (!toyOrderAnim) return;
    toyOrderAnim->Self().Show();
    toyOrderAnim->SetBool("GiveOrder", false);
}

// The flag drops before the drive begins, so a second call on the way is ignored until Reset
// raises it again.
void ToyStoreTruck::MoveToDeliver() {
    if (!_atStart) return;
    _atStart = false;
    Move(*deliverPos, [this] { Deliver(); });
}

void ToyStoreTruck::Deliver() {
    _delivering = true;
    if (toyOrderAnim) toyOrderAnim->SetBool("GiveOrder", true);
}

void ToyStoreTruck::EndDeliver() {
    if (!_delivering) return;
    _delivering = false;
    if (toyOrderAnim) toyOrderAnim->Self().Hide();
    MoveToOut();
}

void ToyStoreTruck::MoveToOut() {
    Move(*endPos, [this] { Reset(); });
}

// The callback hangs on the drive, not on the shorter turn, so it runs on arrival.
void ToyStoreTruck::Move(const Object& target, std::function<void()> action) {
    // It turns to face the way of each drive as it pulls away.
    Tween::Rotate(Self(), target.Euler(), kTurnSeconds).Ease(Ease::InOutQuad);
    Tween::Move(Self(), target.Position(), moveDuration).Ease(Ease::InOutQuad).OnComplete(*this, [action] {
        if (action) action();
    });
}

void ToyReciveArea::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.Self().FindInParents<Player>();
    if (!player || !_areaAction) return;
    // Without a stack the player's own object stands in, so the action still gets a position to
    // deliver from.
    const Ref<ToyHolder> toys = player->Self().FindInChildren<ToyHolder>(Hidden::Include);
    _areaAction(toys ? toys->Self() : player->Self());
}

void ToyStoreController::OnCreated() {
    Simulation::GetModel<Office2Model>().toyStoreController = *this;
    const Office2Model& store = Simulation::GetModel<Office2Model>();
    kinds = {&store.toyFactoryAbajour, &store.toyFactoryAngel, &store.toyFactoryBear,  &store.toyFactoryCar,
             &store.toyFactoryClock,   &store.toyFactoryDoll,  &store.toyFactoryEarth, &store.toyFactoryFlower,
             &store.toyFactoryLego,    &store.toyFactoryPlane};
}

void ToyStoreController::Initialized() {
    if (truck) truck->Initialized();
    if (toyReciveArea) toyReciveArea->SetAreaAction([this](Object& at) { Transport(at); });
    for (const Ref<ToyShelf>& shelf : toyShelfList) shelf->Initialized();
}

void ToyStoreController::Transport(Object& position) {
    Log::Info("<color=cyan>Transport</color>");
    StartRoutine(CreateToy(position.Position()));
}

// The position is a copy, so toys appear where the stack was on entry even if the player walks on.
// A pass without a free shelf does not wait: with room for 5 toys and nothing taken meanwhile, 5
// passes create one and the other 43 fall through.
Routine ToyStoreController::CreateToy(Vec3 position) {
    for (int pass = 0; pass < kToysPerDelivery; ++pass) {
        SetFactory();
        if (!GetFreeShelf()) continue;
        // No wait lies between the draw and this use of the shared `f`, so an overlapping delivery
        // cannot swap the kind.
        const Ref<ToyInstance> toy = f->Create(position).FindInChildren<ToyInstance>(Hidden::Include);
        co_await Seconds(kStockSeconds);
        if (!toy) continue;
        // Deliveries that overlap may have filled the last room in the meantime: the toy has nowhere to go.
        if (const Ref<ToyShelf> shelf = GetFreeShelf()) {
            shelf->_toyHolder->Push(*toy);
        } else {
            toy->Self().Destroy();
        }
    }
}

void ToyStoreController::SetFactory() {
    f = kinds[size_t(Random::Range(0, int(kinds.size())))];
}

Ref<ToyShelf> ToyStoreController::GetFreeShelf() const {
    for (const Ref<ToyShelf>& shelf : toyShelfList)
        if (shelf && shelf->_toyHolder->Room() > 0) return shelf;
    return nullptr;
}

int ToyStoreController::GetToyCount() const {
    int toys = 0;
    for (const Ref<ToyShelf>& shelf : toyShelfList)
        if (shelf) toys += shelf->_toyHolder->Count();
    return toys;
}

// Each call marks one more toy: with two unmarked toys on the first shelf, two calls return it and
// the third goes on to the next shelf.
Ref<ToyShelf> ToyStoreController::GetNotReservedToyShelf() {
    for (const Ref<ToyShelf>& shelf : toyShelfList) {
        if (!shelf) continue;
        for (const Ref<ToyInstance>& toy : shelf->_toyHolder->Items()) {
            if (toy->reserved) continue;
            toy->reserved = true;
            return shelf;
        }
    }
    // Nothing is reserved on this path, and an empty list gives null.
    return toyShelfList.empty() ? nullptr : toyShelfList.front();
}

void ToyDeliveryScene::OnTriggerEnter(Collider& other) {
    if (!controller || !controller->truck || !other.Self().FindInParents<Player>()) return;
    // Entering again while the truck is out starts no second run.
    if (!controller->truck->IsAtStart()) return;
    controller->MoveTruck();
    StartRoutine(Run());
}

Routine ToyDeliveryScene::Run() {
    const Ref<ToyStoreTruck> truck = controller->truck;
    // The hand-over counts from arrival: with the default values the truck leaves about 3 + 4 = 7
    // seconds after the player enters.
    co_await Until([truck] { return !truck || truck->IsDelivering(); });
    co_await Seconds(handOverSeconds);
    if (controller) controller->EndDeliverTruck();
}

void ToyBox::OnFirstFrame() {
    _sendZone->SetTransporter(*this);
}

void ToyBox::Transport(ToyHolder& target) {
    // A full stack would drop the toy on the floor.
    if (!_toyHolder->HasToy() || target.cantPush || target.Room() <= 0) return;
    OnStartConverting();
    target.Push(*_toyHolder->Pop());
}

} // namespace Quillmont
