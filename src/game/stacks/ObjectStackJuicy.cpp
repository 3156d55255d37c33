/*
 * Puts an object at its slot, at once or by a tween, and starts the motions of objects that leave.
 * Nothing is kept between calls. StackLocal and MoveAndStack return their tween, so the caller can
 * hang a completion step on it; the void functions start theirs and leave it to run.
 */
#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {
namespace {

constexpr float kQuickSeconds = 0.2f;
constexpr float kSlowSeconds = 0.5f;
constexpr float kHopHeight = 1;
constexpr Vec3 kBounce{0, 0.15f, 0};

} // namespace

Tween ObjectStackJuicy::StackLocal(Object& stackObject, const Vec3& targetPos, HolderSpace holderSpace) {
    // The hop must run in the same space as the target, or a local slot would be taken for a point
    // in the world.
    const auto jump = holderSpace == HolderSpace::World ? Tween::Jump : Tween::LocalJump;
    return jump(stackObject, targetPos, kHopHeight, 1, kQuickSeconds);
}

Tween ObjectStackJuicy::MoveAndStack(Object& stackObject, const Vec3& targetPos) {
    return Tween::Move(stackObject, targetPos, kSlowSeconds);
}

void ObjectStackJuicy::SimpleStack(Object& stackObject, const Vec3& targetPos, HolderSpace holderSpace) {
    if (holderSpace == HolderSpace::World) {
        stackObject.SetPosition(targetPos);
    } else {
        stackObject.SetLocalPosition(targetPos);
    }
}

void ObjectStackJuicy::StackMoney(Object& stackObject) {
    Tween::PunchPosition(stackObject, kBounce, kQuickSeconds, 0, 1);
}

void ObjectStackJuicy::StackStorage(Object& stackObject, const Vec3& targetPos) {
    // The object is placed first, because the punch swings about the spot where it starts.
    StackMoney(stackObject.SetPosition(targetPos));
}

void ObjectStackJuicy::StackWithScale(Object& stackObject, const Vec3& targetPos, const Vec3& endScale) {
    Tween::Scale(stackObject.SetLocalPosition(targetPos), endScale, kSlowSeconds);
}

void ObjectStackJuicy::DropInto(Object& object, const Vec3& opening, float seconds) {
    // A hop or growth still running would fight the two tweens below over position and scale.
    Tween::KillAll(object);
    Tween::Move(object, opening, seconds).Ease(Ease::Linear);
    // The object arrives at half its present scale, 1 becoming 0.5, and still exists; removing it
    // is up to the caller.
    Tween::Scale(object, object.LocalScale() / 2.0f, seconds).Ease(Ease::InQuad);
}

void ObjectStackJuicy::ShrinkAway(Object& object) {
    Tween::Scale(object, 0, kSlowSeconds).OnComplete([&object] { object.Destroy(); });
}

} // namespace Quillmont
