#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "game/customers/CustomerAnimationController.h"

namespace Engine {
class Image;
class MeshRenderer;
class NavAgent;
} // namespace Engine

namespace Quillmont {

class ActiveBoosterReaction;
class Cashier;
class CustomerQueue;
class CustomerShelf;
class CustomerStateMachineBase;
class Holder;
struct CustomerData;

/// A visitor who takes goods, pays at a cashier and leaves. The graph beside it decides what it does next.
class CustomerBase : public Component {
public:
    virtual void Initialized(Cashier& cashier);

    void MoveToDestination(const Vec3& position);
    void StopMoving();
    void FaceCashier();
    /// From its feet, whatever the point's height.
    float DistanceTo(const Vec3& point) const { return Distance(Flat(Self().Position()), Flat(point)); }
    void SetAnimation(CustomerAnimationType type) { _animationController->SetAnimation(type); }

    /// Fills the ring over the cashier's payment time, which completes the payment.
    void ShowTimer();
    void ResetTimer();
    bool IsCompletedPayment() const { return isCompletedPpayment; }

    /// Takes a place at the shelf: a free one, or where everyone stands once they are taken.
    void SetShelf(CustomerShelf& shelf);
    /// Gives the place back, if it was one; nothing without a shelf.
    void SetFreeShelf();
    /// Absent for a customer sent to no shelf.
    Ref<CustomerShelf> GetBookShelf() const { return selectedShelf; }
    Ref<Object> GetBookShelfPoint() const { return selectedShelfPoint; }

    Cashier& GetCashier() const { return *selectedCashier; }
    /// Absent where there is no line to choose.
    Ref<CustomerQueue> GetCashierQueue() const { return selectedCashierQueue; }
    void SetCashierQueue(Ref<CustomerQueue> queue) { selectedCashierQueue = queue; }

    /// Told once, as it heads for the exit.
    virtual void OnLeaving() {}

    void ActiveFever() { SetFever(true); }
    void DeactiveFever() { SetFever(false); }
    bool IsFeverActive() const { return fevered; }

    Ref<CustomerStateMachineBase> stateMachine;
    Ref<MeshRenderer> meshRenderer;
    Ref<NavAgent> _agent;
    Ref<CustomerAnimationController> _animationController;
    Ref<Object> progressObj; ///< The pay timer; absent on a customer who pays on the spot.
    Ref<Image> progressBar;
    Ref<CustomerData> data;
    Ref<Holder> holderBase;
    Ref<ActiveBoosterReaction> _activeBoosterReaction;
    Ref<Object> feverObject; ///< May be absent.

protected:
    void OnCreated() override;
    void SetFever(bool on);
    /// For customers who pay elsewhere than at a `Cashier`.
    void SetCompletedPayment(bool completed) { isCompletedPpayment = completed; }

private:
    Ref<CustomerShelf> selectedShelf;
    Ref<Object> selectedShelfPoint;
    Ref<Cashier> selectedCashier;
    Ref<CustomerQueue> selectedCashierQueue;
    bool isCompletedPpayment = false;
    bool fevered = false;
};

} // namespace Quillmont
