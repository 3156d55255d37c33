/*
 * Moves each toy to its slot as it is stacked and hands toys out again from the top. A toy counts
 * as held from the moment it is pushed, not from its landing, so the next push already gets the
 * slot after it. The sending zone waits once for stock at its station and then fills the target.
 */
#include "game/stacks/ToyHolder.h"

#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {
namespace {

constexpr Vec3 kGridRotation{0, -90, 0};

} // namespace

void ToyHolder::Push(ToyInstance& toy) {
    // A refused toy is neither filed nor adopted; only the end of pushing is reported.
    if (ReachMaximumCapacity()) return OnEndPushing();
    const int index = Count();
    _items.push_back(toy);
    Adopt(toy);
    const Vec3 slot =
        isCircle ? RingSlot(index) : organizer.Get3DGridPositionAtIndex(slotSize, FirstPosition(holderSpace), index);
    ObjectStackJuicy::StackLocal(toy.Self(), slot, holderSpace).OnComplete(*this, [this, &landed = toy.Self()] {
        if (isCircle) {
            landed.LookAt(Self().Position());
        } else {
            landed.SetEuler(kGridRotation);
        }
    });
    NameTop("toy ");
    if (Count() == 1) OnStartPush();
    OnEachPush();
    OnPust();
}

Vec3 ToyHolder::RingSlot(int index) const {
    const Vec3 first = FirstPosition(HolderSpace::World);
    const Vec3 center = Flat(Self().Position()) + kUp * first.y;
    // With a capacity of 24 and a page of 3, a ring takes 8 toys, 45 degrees apart.
    const int perRing = QuotientOrZero(capacity, organizer._page);
    return organizer.GetGridPositionAtIndex(center, index, first, Distance(center, first),
                                            float(QuotientOrZero(360, perRing)), perRing);
}

Ref<ToyInstance> ToyHolder::Pop() {
    const Ref<ToyInstance> toy = Top();
    // An empty stack is logged and reported as empty once more, and the caller must be ready for
    // null.
    if (!toy) {
        Log::Problem("There is no toy to transport");
        OnHolderGetEmpty();
        return nullptr;
    }
    OnPopObjectAtIndex(Count() - 1);
    std::erase(_items, toy);
    OnPop();
    if (IsEmpty()) {
        OnEndPop();
        OnHolderGetEmpty();
    }
    return toy;
}

Routine ToyHolderZoneSend::TransportRoutine(Ref<ToyHolder> target) {
    // A stack with no room at all, as the player's, would only be told that it is full.
    if (target->capacity == 0 && !target->IsUnlimite) co_return;
    co_await AwaitStock();
    co_await Fill(target);
}

} // namespace Quillmont
