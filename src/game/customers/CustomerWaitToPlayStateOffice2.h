// Paying at a counter where each sale is packed: the book flies into a box that pops up on the counter, and the closed
// box goes with the customer.
#pragma once

#include "engine/motion/Curve.h"
#include "game/customers/CustomerBase.h"
#include "packages/state_machine/AbstractState.h"

namespace Quillmont {

class CashierCounterHelper;
class OutdoorPackObject;
class OutdoorPackingBoxAnimation;

/// Waits at the head of the line until the counter is served, has its top book packed, and pays once the timer is full.
class CustomerWaitToPlayStateOffice2 : public AbstractState {
public:
    /// Extra seconds that each flight takes beyond the box show.
    static constexpr float kFlightExtraSeconds = 0.225f;
    static constexpr float kFeverSpeed = 1.98f;

    explicit CustomerWaitToPlayStateOffice2(CustomerBase& customer) : CustomerWaitToPlayStateOffice2(customer, true) {}

    void Enter() override;
    Routine Execute() override;
    /// Pays, and lets the next one in the line walk up.
    void Exit() override;

    void LookAtTarget() { _customer->FaceCashier(); }
    float GetFeverSpeed() const { return _feverSpeedsUp && _customer->IsFeverActive() ? kFeverSpeed : 1; }
    /// The book arcs into the box, shrinking from double size, and the closed box arcs back to where the book was
    /// held. Runs on the show, so it ends even when the state ends first.
    static Routine MoveBookToPack(Ref<Object> item, Ref<OutdoorPackObject> box, float duration,
                                  Ref<OutdoorPackingBoxAnimation> show, Ref<CustomerBase> customer,
                                  bool feverSpeedsUp = true);

protected:
    CustomerWaitToPlayStateOffice2(CustomerBase& customer, bool feverSpeedsUp)
        : _customer(customer), _feverSpeedsUp(feverSpeedsUp) {}

private:
    /// Who packs: the counter's helper where he stands at it, else the desk's own show.
    void StartPacking();

    Ref<CustomerBase> _customer;
    Ref<CashierCounterHelper> servingCounter;
    bool _feverSpeedsUp;
};

/// The same for a toy: its flight and the pause after it keep their pace in fever mode too.
class CustomerWaitToPlayStateOffice2_Toy final : public CustomerWaitToPlayStateOffice2 {
public:
    explicit CustomerWaitToPlayStateOffice2_Toy(CustomerBase& customer)
        : CustomerWaitToPlayStateOffice2(customer, false) {}
};

} // namespace Quillmont
