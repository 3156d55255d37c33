// The motions with which items land on stacks.
#pragma once

#include "engine/motion/Tween.h"
#include "game/stacks/Holder.h"

namespace Quillmont::ObjectStackJuicy {

/// A short hop to the slot.
Tween StackLocal(Object& stackObject, const Vec3& targetPos, HolderSpace holderSpace);
/// A slow glide to a point in the world.
Tween MoveAndStack(Object& stackObject, const Vec3& targetPos);
/// No motion at all.
void SimpleStack(Object& stackObject, const Vec3& targetPos, HolderSpace holderSpace);
/// A bounce on the spot.
void StackMoney(Object& stackObject);
/// Appears at a point in the world and bounces there.
void StackStorage(Object& stackObject, const Vec3& targetPos);
/// Appears at a local point and grows there.
void StackWithScale(Object& stackObject, const Vec3& targetPos, const Vec3& endScale);
/// Straight into an opening, dwindling on the way.
void DropInto(Object& object, const Vec3& opening, float seconds);
/// Shrinks to nothing and is destroyed.
void ShrinkAway(Object& object);

} // namespace Quillmont::ObjectStackJuicy
