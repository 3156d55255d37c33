/*
 * Stacks boxes, restores saved ones and runs the zones that pass them on, including the loading of
 * trucks. The pushes share Take, which appends the box and sets its parent, rotation and name;
 * each then picks its own slot and motion. The pops that find a box go through PopBox, which keeps
 * the lifted box and the empty notices right. A truck is filled from the racks of its supply,
 * while other targets are served from the zone's own stock.
 */
#include "game/stacks/BoxHolder.h"

#include "game/kernel/messages/StackMessages.h"
#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {
namespace {

constexpr float kTruckPeriod = 0.5f;

} // namespace

void BoxInstance::GetBook(BookTypeOffice1 type) {
    bookType = type;
    // The type's value less one is the index into selectedBook. A type outside this range is
    // remembered but shows nothing.
    if (type < BookTypeOffice1::WhiteBook || type > BookTypeOffice1::ComicBook) return;
    selectedBook.at(size_t(type) - 1)->Show();
}

bool BoxHolder::RefusesAsFull() {
    if (!ReachMaximumCapacity()) return false;
    OnEndPushing();
    return true;
}

void BoxHolder::Take(BoxInstance& box) {
    _items.push_back(box);
    Adopt(box);
    box.Self().SetLocalRotation(BoxInstance::kUpsideDown);
    NameTop("box ");
}

void BoxHolder::Announce() {
    if (Count() == 1) {
        OnStartPush();
        OnStartPushPlayer();
    }
    OnPust();
}

void BoxHolder::Push(BoxInstance& box) {
    if (RefusesAsFull() || !PassesGauge()) return;
    Take(box);
    // The new box is already counted, and a lifted box counts without using a slot. With 3 boxes,
    // one of them lifted, the new one goes to index 1 instead of 2.
    const Vec3 slot = SlotOf(box, Count() - (_lifted ? 2 : 1), holderSpace);
    if (isStorage) {
        // The box starts at scale 0 and grows to the scale it was made with.
        ObjectStackJuicy::StackWithScale(box.Self().SetLocalScale(0), slot, box.RestScale());
    } else {
        JumpOrFly(box.Self(), slot);
    }
    Announce();
}

void BoxHolder::PushTruck(BoxInstance& box) {
    if (RefusesAsFull()) return;
    Take(box);
    const Vec3 slot = organizer.Get3DGridPositionAtIndexx(box.Size(), FirstPosition(holderSpace), Count() - 1);
    ObjectStackJuicy::StackStorage(box.Self(), slot);
    Announce();
}

void BoxHolder::PushWithoutEffect(BoxInstance& box) {
    Take(box);
    const HolderSpace space = animationType == AnimationType::MoveAndStack ? HolderSpace::World : HolderSpace::Local;
    box.Self().SetLocalPosition(SlotOf(box, Count() - 1, space));
}

Ref<BoxInstance> BoxHolder::Pop() {
    if (HasBox()) return PopBox(Top());
    Log::Problem("There is no box to transport");
    OnHolderGetEmpty();
    return nullptr;
}

// Removes the given box, which need not be the top one, although the notice carries the top index.
Ref<BoxInstance> BoxHolder::PopBox(Ref<BoxInstance> box) {
    OnPopObjectAtIndex(Count() - 1);
    std::erase(_items, box);
    // Forgetting the lifted box makes later pushes count every remaining box as using a slot
    // again.
    if (box == _lifted) _lifted = nullptr;
    OnPop();
    if (IsEmpty()) {
        OnEndPop();
        OnEndPopPlayer();
        OnHolderGetEmpty();
    }
    if (sway) sway->PopObject();
    return box;
}

bool BoxHolder::PopMovedBox(Ref<BoxInstance> box) {
    if (IsEmpty()) {
        OnHolderGetEmpty();
        return false;
    }
    PopBox(box ? box : Top())->Self().Destroy();
    return true;
}

bool BoxHolder::PopDestroy() {
    return PopMovedBox(Top());
}

void BoxHolderZoneReceive::StopTransporting(Carrier& carrier) {
    if (StopServing(carrier.OwnStack())) carrier.OwnStack().OnTransportationStopped();
}

void BoxHolderZoneSend::SetTransporter(Carrier& transporter, float transportDelayTime) {
    _transporter = transporter;
    _transportDelayTime = transportDelayTime;
}

void BoxHolderZoneSend::StopTransporting(BoxHolder& target) {
    // A target with no type yet takes the type this zone sends, but only once it holds a box.
    if (target._inputBookType == BookTypeOffice1::None && target.HasBox()) target._inputBookType = _sendBookType;
    if (StopServing(target)) target.OnTransportationStopped();
}

Routine BoxHolderZoneSend::TransportRoutine(Ref<BoxHolder> target) {
    co_await Seconds(_transportDelayTime);
    if (target && target->isTruck) {
        co_await LoadTruck(target);
    } else {
        co_await AwaitStock();
        co_await Fill(target);
    }
}

Routine BoxHolderZoneSend::LoadTruck(Ref<BoxHolder> truck) {
    const auto loaded = [this] { return transportedBoxesCount >= truckSupply->TruckCapacity(); };
    while (!loaded()) {
        co_await Seconds(kTruckPeriod);
        if (!truck) co_return;
        // The count is a member, so it is tested again after the wait. With no rack to take from,
        // the loop waits another half second and asks again.
        const Ref<BoxTransporter> rack = loaded() ? nullptr : truckSupply->GetTransporter();
        if (!rack) continue;
        rack->Transport(*truck);
        ++transportedBoxesCount;
        Simulation::Schedule<SendToTruck>();
    }
    OnHolderBecameEmpty(truckSupply->TruckCapacity());
    truck->OnEndPushing();
    // Reset only after a full load, so the next truck starts from zero.
    transportedBoxesCount = 0;
}

} // namespace Quillmont
