/*
 * Holds what the stacks have in common: the capacity and gauge tests, taking over an item, and its
 * motion and landing. The gauge belongs to a parent of the stack and is looked up once on
 * creation; finding it is what makes a stack the player's. Derived pushes append the item before
 * they call NameTop, which works on the last one.
 */
#include "game/stacks/Holder.h"

#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "game/stacks/PlayerTransportCheck.h"

namespace Quillmont {

Renderer& ITransportable::Renderer() {
    if (!_renderer) _renderer = Self().FindInChildren<Engine::Renderer>();
    return *_renderer;
}

Vec3 ITransportable::Size() {
    return Renderer().WorldBounds().Size();
}

void Holder::OnCreated() {
    _playerTransportCheck = Self().FindInParents<PlayerTransportCheck>();
    isPlayer = bool(_playerTransportCheck);
}

bool Holder::ReachMaximumCapacity() {
    // An unlimited stack reports a room of 1, so it never counts as full.
    if (Room() > 0) return false;
    OnHolderGetFull();
    return true;
}

bool Holder::PassesGauge() {
    return !isPlayer || _playerTransportCheck->Passes();
}

void Holder::OnTransportationStopped() {
    if (isPlayer) _playerTransportCheck->StopTransportationCheck();
}

Vec3 Holder::FirstPosition(HolderSpace space) const {
    if (space == HolderSpace::World) return (firstItemPosition ? *firstItemPosition : Self()).Position();
    return firstItemPosition ? firstItemPosition->LocalPosition() : kZero;
}

void Holder::Adopt(ITransportable& item) {
    // A tween left running would go on moving the item under its new parent.
    Tween::KillAll(item.Self());
    item.Self().SetParent(Self());
    // A station may be bouncing at this moment; an item must not keep that for good.
    item.Self().SetLocalScale(item.RestScale());
}

void Holder::NameTop(std::string_view prefix) {
    ObjectAt(Count() - 1).name = fmt::format("{}{}", prefix, Count());
}

void Holder::JumpOrFly(Object& item, const Vec3& slot) {
    if (animationType == AnimationType::MoveAndStack) {
        // With MoveAndStack the landing steps wait for the motion to complete; otherwise they run
        // within this call.
        ObjectStackJuicy::MoveAndStack(item, FirstPosition(HolderSpace::World)).OnComplete(*this, [this, &item] {
            OnMoveFinished(item);
        });
    } else {
        ObjectStackJuicy::StackLocal(item, slot, holderSpace);
        OnMoveFinished(item);
    }
}

void Holder::OnMoveFinished(Object& item) {
    if (!isPlayer) return;
    item.SetLocalRotation(stackLocalRotation);
    if (sway) sway->PushObject();
}

} // namespace Quillmont
