/*
 * Ties the items of a carried stack into a chain of sprung joints, and closes the chain again as
 * items leave. A push restarts a coroutine that walks the stack from the bottom and links each
 * item that does not yet hang on the one below; a pop restarts another that looks for departed
 * items. Both work through `_jointed`, whose order gives the index from which masses and limits
 * follow. The bottom item is kinematic and unlinked, so the chain has a fixed end.
 */
#include "game/player/HolderPhysics.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Joint.h"

namespace Quillmont {
namespace {

constexpr float kSpring = 55000;
constexpr float kDamper = 25;
constexpr float kBottomMass = 0.33f;
constexpr float kShortChainMasses[] = {10, 20, 60, 50, 50};

// Boxes and books lie upside down, so their anchors point the other way.
constexpr Vec3 kInvertedAnchor{0, 0.2f, 0};
constexpr Vec3 kInvertedConnectedAnchor{0, -0.01f, 0};

/// Items keep their body and joint when they leave, so that a pooled one needs no new ones.
template <class T>
T& FindOrAdd(Object& item) {
    const Ref<T> found = item.Find<T>();
    return found ? *found : item.Add<T>();
}

Ref<RigidBody> BodyBelow(const Object& item) {
    const Ref<Joint> joint = item.Find<Joint>();
    return joint ? joint->ConnectedBody() : nullptr;
}

void Release(Object& item) {
    if (const Ref<Joint> joint = item.Find<Joint>()) joint->Connect(nullptr);
    FindOrAdd<RigidBody>(item).SetKinematic(true);
}

Joint::Limit& LimitOf(Joint& joint, Joint::Axis axis) {
    return joint.limits[int(axis)];
}

} // namespace

float HolderPhysicsBase::GetMass(int i, int count) {
    constexpr int kShortChain = int(std::size(kShortChainMasses));
    if (i == 0) return kBottomMass;
    if (count <= kShortChain && i <= count) return kShortChainMasses[i - 1];
    // The divisor runs from 2 at item 1 to its end value at item 35. With 50 items the masses fall
    // from 30.5 / 2 = 15.25 to 30.5 / 39.17, about 0.78. At 108 items the end value is still 72.5
    // - 72 = 0.5; one more would take it below zero.
    return 30.5f / Lerp(2.0f, 72.5f - 2.0f / 3 * float(count), float(i - 1) / 34);
}

float HolderPhysicsBase::GetAngularDrag(int count) {
    return Lerp(25.0f, 250.0f, float(count - 1) / 49);
}

float HolderPhysicsBase::GetLimit(int allObjectsCount, int i, bool positive) {
    const float sign = positive ? 1 : -1;
    const float base = float(max);
    if (i == 0) return sign * base;

    // With `max` at 50 and two items, crowding is 0, `max` becomes ceil(75) = 75, and item 1 gets
    // 75 / 1.05, about 71 degrees. The test for 2 keeps the divisor from being zero.
    const float crowding = max == 2 ? 0 : float(allObjectsCount - 2) / (base - 2);
    const double widened = std::ceil(Lerp(1.5f * base, base / 6, crowding));
    // The cap is taken in double, which holds the largest int exactly; converting anything greater
    // to int would be undefined.
    max = int(std::min<double>(widened, std::numeric_limits<int>::max()));
    const float height = allObjectsCount == 1 ? 0 : float(i - 1) / float(allObjectsCount - 1);
    return sign * float(max) / (1.05f + 3.8f * Clamp01(height));
}

void HolderPhysicsBase::OnCreated() {
    _holder = Self().Get<Holder>();
    _holder->sway = this;
}

void HolderPhysicsBase::OnUpdate() {
    // The pop that empties a stack runs no removal pass.
    const auto carried = [this](const Ref<Object>& item) { return item && item->IsInside(Self()); };
    if (std::ranges::none_of(_jointed, carried)) _jointed.clear();
}

void HolderPhysicsBase::PushObject() {
    // A pending pass can be dropped because the new one walks the whole stack again, so a burst of
    // pushes ends in one pass.
    _jointCreationRoutine.Stop();
    _jointCreationRoutine = StartRoutine(CreateJoint());
}

void HolderPhysicsBase::PopObject() {
    _jointRemovalRoutine.Stop();
    _jointRemovalRoutine = StartRoutine(RemoveJoint());
}

Routine HolderPhysicsBase::CreateJoint() {
    co_await NextFrame();
    co_await FixedStep();
    if (_holder->IsEmpty()) co_return;
    // The bottom must come first: this gives it the body that item 1 looks up with `Get`, and
    // unties it from any former neighbour.
    Release(_holder->ObjectAt(0));
    for (int i = 1; i < _holder->Count(); ++i) {
        Object& item = _holder->ObjectAt(i);
        auto& below = _holder->ObjectAt(i - 1).Get<RigidBody>();
        if (BodyBelow(item).Get() != &below) CreateJoint(below, FindOrAdd<RigidBody>(item));
    }
}

void HolderPhysicsBase::CreateJoint(RigidBody& below, RigidBody& above) {
    auto& joint = FindOrAdd<Joint>(above.Self());
    joint.Connect(below);
    joint.targetEuler = _jointData.targetEuler;
    joint.spring = kSpring;
    joint.damper = kDamper;
    joint.axis = _jointData.axis;
    joint.anchor = _jointData.anchor;
    joint.connectedAnchor = _jointData.connectedAnchor;
    above.SetKinematic(false);
    OnJointCreated(below.Self(), above.Self());
}

void HolderPhysicsBase::OnJointCreated(Object& below, Object& above) {
    // Links are made from the bottom up, so adding the lower item before the upper keeps the list
    // in stack order. The whole list is then retuned, as every value depends on the count.
    for (const Ref<Object>& item : {Ref<Object>(below), Ref<Object>(above)}) {
        if (std::ranges::find(_jointed, item) == _jointed.end()) _jointed.push_back(item);
    }
    const int count = int(_jointed.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Object>& item = _jointed[size_t(i)];
        if (!item) continue;
        auto& body = item->Get<RigidBody>();
        body.mass = GetMass(i, count);
        body.angularDrag = GetAngularDrag(count);
        if (BodyBelow(*item)) SetLimits(item->Get<Joint>(), count, i);
    }
}

Routine HolderPhysicsBase::RemoveJoint() {
    for (int pass = 0; pass < _holder->Count(); ++pass) {
        CheckBookRemoval();
        co_await NextFrame();
    }
}

void HolderPhysicsBase::CheckBookRemoval() {
    std::erase_if(_jointed, [this](const Ref<Object>& item) {
        if (item && IsStacked(*item)) return false;
        if (item) Unlink(*item);
        return true;
    });
    // The new bottom may still be tilted from swinging, so it is squared with the stack.
    if (!_jointed.empty()) _jointed.front()->SetLocalRotation(_holder->stackLocalRotation);
}

/// Closes the gap: the item above takes the departed one's place, also as the bottom.
void HolderPhysicsBase::Unlink(Object& departed) {
    // Both bodies are read before `Release` cuts the joint. When B leaves A, B, C, then C is hung
    // on A; when A leaves, B has nothing below it and is released as the new bottom.
    const Ref<RigidBody> body = departed.Get<RigidBody>();
    const Ref<RigidBody> below = BodyBelow(departed);
    Release(departed);
    if (below) departed.SetRotation(kNoRotation);
    for (int i = 0; i < _holder->Count(); ++i) {
        Object& item = _holder->ObjectAt(i);
        if (BodyBelow(item) != body) continue;
        return below ? item.Get<Joint>().Connect(below) : Release(item);
    }
}

bool HolderPhysicsBase::IsStacked(const Object& item) const {
    for (int i = 0; i < _holder->Count(); ++i) {
        if (&_holder->ObjectAt(i) == &item) return true;
    }
    return false;
}

PaperHolderPhysics::PaperHolderPhysics()
    : HolderPhysicsBase(
          {.targetEuler = kZero, .axis = kUp, .anchor = {0, -0.2f, 0}, .connectedAnchor = {0, -0.02f, 0}}) {}

void PaperHolderPhysics::SetLimits(Joint& joint, int count, int i) {
    joint.freeAxis = Joint::Axis::Y;
    const float limit = GetLimit(count, i, true);
    LimitOf(joint, Joint::Axis::Y) = {-limit, limit};
}

BoxHolderPhysics::BoxHolderPhysics()
    : HolderPhysicsBase({kZero, -kForward, kInvertedAnchor, kInvertedConnectedAnchor}) {}

void BoxHolderPhysics::SetLimits(Joint& joint, int count, int i) {
    joint.freeAxis = Joint::Axis::X;
    // The first call changes `max` for the second, so the two sides differ: from 50 with two
    // items, item 1 gets about 71 and then -113 / 1.05, about -108.
    LimitOf(joint, Joint::Axis::X).high = GetLimit(count, i, true);
    LimitOf(joint, Joint::Axis::X).low = GetLimit(count, i, false);
}

BookHolderPhysics::BookHolderPhysics()
    : HolderPhysicsBase({{0, 90, 0}, kRight, kInvertedAnchor, kInvertedConnectedAnchor}) {}

void BookHolderPhysics::SetLimits(Joint& joint, int count, int i) {
    joint.freeAxis = Joint::Axis::Z;
    LimitOf(joint, Joint::Axis::X).high = GetLimit(count, i, true);
    const float limit = GetLimit(count, i, false);
    LimitOf(joint, Joint::Axis::Z) = {limit, -limit};
}

} // namespace Quillmont
