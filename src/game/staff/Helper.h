// The paper helper.
#pragma once

#include "game/staff/PaperRound.h"

namespace Quillmont {

/// Carries paper to the desks of his `holderName`, from the moment that he is hired.
class Helper final : public PaperCarrier {
public:
    void RunStateMachine(bool hired) { stateMachine->SetEnabled(hired); }

private:
    void OnEnabled() override;
};

/// Waits until there is a printer and a desk, then goes round for good.
class HelperStateMachine final : public PaperRoundGraph {
public:
    Ref<Helper> _helper;

private:
    AbstractState& ConfigureStateMachine() override;
};

/// Stands by, which also tells the office that the VIP helper is to be had.
class IdleState : public StaffState<PaperCarrier> {
public:
    using StaffState::StaffState;

    void Enter() override;
    Routine Execute() override;
};

} // namespace Quillmont
