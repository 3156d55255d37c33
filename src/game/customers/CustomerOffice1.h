// The first office's customers, who queue for a few sheets of paper: the customer, its graph and its spawner.
#pragma once

#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerStateMachineBase.h"

namespace Engine {
class Text;
}

namespace Quillmont {

class PaperHolder;

/// Wants between one and eight sheets.
class CustomerOffice1 final : public CustomerBase {
public:
    void Initialized(Cashier& cashier) override;
    /// Shows or hides the bubble with the number of sheets.
    void PaperUIState(bool shown) { paperCountUi->SetActive(shown); }

    Ref<PaperHolder> _paperHolder;
    Ref<Text> paperCountTXt;
    Ref<Object> paperCountUi;
    int paperCount = 0;
};

/// Walk to the line, queue, take the sheets and pay, leave.
class CustomerStateMachineOffice1 final : public CustomerStateMachineBase {
    AbstractState& ConfigureStateMachine() override;
};

/// Keeps up to eight customers coming once there is a desk for them.
class CustomerManagerOffice1 final : public CustomerManagerBase {
public:
    bool CanMove() const override { return move; }

private:
    Routine Create() override;
    int GetTotalCustomer() const override;
    CustomerBase& Instantiate() override;

    bool move = false;
};

} // namespace Quillmont
