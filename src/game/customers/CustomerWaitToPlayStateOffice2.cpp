/*
 * Takes the customer through payment while its top book is packed. Execute waits for someone at
 * the counter, starts the packing and the timer, and then polls the payment flag; Exit settles the
 * payment. The flight of book and box is a separate routine on the packing show, so it shares no
 * state with this object: it gets its own references and checks them again after each frame it
 * waits.
 */
#include "game/customers/CustomerWaitToPlayStateOffice2.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/PackingBox.h"
#include "game/stacks/Holder.h"
#include "game/staff/AnimationController.h"

namespace Quillmont {
namespace {

constexpr float kWatchDelay = 0.4f;
constexpr Vec3 kCarriedBoxOffset{0.1f, -0.2f, 0.3f};

/// The arc of every flight: up by 1.5 at half way.
const Curve& FlightHeight() {
    static const Curve arc{{0, 0}, {0.5f, 1.5f}, {1, 0}};
    return arc;
}

/// The normalised straight blend, the short way round.
Quat Nlerp(const Quat& from, Quat to, float share) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - Clamp01(share)) + to * Clamp01(share));
}

} // namespace

void CustomerWaitToPlayStateOffice2::Enter() {
    _customer->StopMoving();
    _customer->SetAnimation(CustomerAnimationType::Collect);
    LookAtTarget();
    Log::Info("CustomerWaitToPayState");
}

Routine CustomerWaitToPlayStateOffice2::Execute() {
    const Ref<CustomerQueue> line = _customer->GetCashierQueue();
    const Ref<CashierCounterHelper> counter = line ? line->Self().Find<CashierCounterHelper>() : nullptr;
    co_await Until([counter] { return Cashier::HasCashierHelper(counter); });
    StartPacking();
    _customer->ShowTimer();
    // The flag is read only after this pause, about 0.2 s in fever mode (0.4 / 1.98), so a payment
    // that completes sooner still waits it out.
    co_await Seconds(kWatchDelay / GetFeverSpeed());
    co_await Until([this] { return _customer->IsCompletedPayment(); });
    // Set only if a helper began the packing animation, so there is nothing to stop otherwise.
    if (servingCounter) servingCounter->animationController->StopPackingAnimation();
    servingCounter = nullptr;
}

void CustomerWaitToPlayStateOffice2::StartPacking() {
    Cashier& cashier = _customer->GetCashier();
    const Ref<CustomerQueue> line = _customer->GetCashierQueue();
    const Ref<CashierCounterHelper> counter = line ? line->Self().Find<CashierCounterHelper>() : nullptr;
    Ref<OutdoorPackingBoxAnimation> show = cashier.packingBoxAnimationSystem;
    if (counter) {
        const Object& helper = Cashier::GetCashierHelper(*counter);
        Log::Info(helper.name + " p1 helper");
        const Ref<CashierCounterHelper> serving = helper.FindInParents<CashierCounterHelper>();
        // Only a hired helper who stands there packs; for the player the desk's own show plays.
        if (serving && serving->animationController && helper.IsActiveInHierarchy()) {
            servingCounter = serving;
            serving->animationController->PlayPackingAnimation();
            if (serving->cashierPackingSystem) show = serving->cashierPackingSystem->packingBoxAnimationSystem;
        }
    }
    // A customer with nothing in hand has nothing to pack, and only waits for the timer.
    const Holder& goods = *_customer->holderBase;
    // The helper's animation has already begun by now, so it plays even when there is no book or
    // box to move.
    if (!show || goods.IsEmpty()) return;
    show->PlayAppearBox();
    // The time for one flight, of which there are two. With an appearDuration of 0.5 each takes
    // 0.725 s, or about 0.37 s at fever speed.
    const float duration = show->appearDuration + kFlightExtraSeconds;
    show->StartRoutine(MoveBookToPack(goods.ObjectAt(goods.Count() - 1), show->lastAppeared, duration, show, _customer,
                                      _feverSpeedsUp));
}

void CustomerWaitToPlayStateOffice2::Exit() {
    _customer->GetCashier().EndOfPayment(_customer->GetCashierQueue(), 0);
}

// The item must be alive at the start. The references are taken by value because the routine
// outlives the call that starts it.
Routine CustomerWaitToPlayStateOffice2::MoveBookToPack(Ref<Object> item, Ref<OutdoorPackObject> box, float duration,
                                                       Ref<OutdoorPackingBoxAnimation> show, Ref<CustomerBase> customer,
                                                       bool feverSpeedsUp) {
    // Asked again on each frame, so fever mode that starts or ends in mid-flight changes the pace
    // from there on.
    const auto speed = [customer, feverSpeedsUp] {
        return feverSpeedsUp && customer && customer->IsFeverActive() ? kFeverSpeed : 1;
    };
    // Read before the item is detached below, since the box has to be attached to the same parent
    // at the end.
    const Ref<Object> holder = item->Parent();
    const Vec3 restScale = item->LocalScale();
    item->SetParent(nullptr);
    const Vec3 start = item->Position();
    const Quat startRotation = item->Rotation();
    const Quat lidDown = AngleAxis(-90, kRight);

    float t = 0;
    while (t <= 1) {
        if (!item || !box) co_return;
        const float c = Clamp01(t);
        // The goal follows the box if it moves. The lift is added to the goal, not to the book: at
        // t = 0.5 the goal is 1.5 higher and the book half way to it, so the book is 0.75 above
        // the straight line.
        const Vec3 goal = box->Self().Position() + kUp * FlightHeight().Evaluate(t);
        item->SetPosition(start + (goal - start) * c);
        item->SetRotation(Nlerp(startRotation, box->Self().Rotation() * lidDown, t));
        item->SetLocalScale(restScale * (2 - c));
        t += Time::Delta() / duration * speed();
        co_await NextFrame();
    }
    if (!item || !box || !holder) co_return;
    Object& packed = box->Self();
    // The loop leaves off somewhere short of or at t = 1, so the exact pose and scale are set
    // here. As a child of the box, the book then travels with it.
    item->SetPose(packed.Position(), packed.Rotation() * lidDown);
    item->SetLocalScale(restScale);
    item->SetParent(packed);
    show->CloseBox();
    item->Hide();
    // The box is the flight's from here on, whatever the show was still doing with it.
    Tween::KillAll(packed);
    const Vec3 boxStart = packed.Position();
    const Quat boxStartRotation = packed.Rotation();
    // Fixed once from where the book began and how the holder is turned now; the second flight
    // doesn't follow a holder that moves.
    const Vec3 carried = start + holder->Rotation() * kCarriedBoxOffset;
    const Quat carriedRotation = startRotation * AngleAxis(90, kRight);

    t = 0;
    while (t <= 1) {
        if (!box) co_return;
        const float c = Clamp01(t);
        const Vec3 goal = carried + kUp * FlightHeight().Evaluate(t);
        packed.SetPosition(boxStart + (goal - boxStart) * c);
        packed.SetRotation(Nlerp(boxStartRotation, carriedRotation, t));
        t += Time::Delta() / duration * speed();
        co_await NextFrame();
    }
    if (!box || !holder) co_return;
    packed.SetPose(carried, carriedRotation);
    packed.SetParent(holder);
}

} // namespace Quillmont
