// The VIP helper of the first office.
#pragma once

#include "game/staff/PaperRound.h"

namespace Quillmont {

/// A fast paper helper who works only while his booster runs, and offers it when tapped.
class VipHelper final : public PaperCarrier {
public:
    void OnTapped();
    /// At rest he has his pouffe; on his feet, his cloak.
    void SetResting(bool resting);

    Ref<Object> cloak;
    Ref<Object> pouffe;
};

/// Rests in the lounge and tours the office by turns, and leaves either for the paper round once unlocked.
class VIPHelperStateMachine final : public PaperRoundGraph {
public:
    bool CanMoveToPrinter() const;
    void MoveToEnvironmentState() const { MoveToEnvironmentEvent.Execute(); }
    void MoveToPrinterState() const { MoveToPrinterEvent.Execute(); }
    void MoveToLockZone() const { LockVipHelper.Execute(); }

    Ref<VipHelper> _helper;
    Ref<Object> dialog; ///< The bubble that he shows on tour. It faces the camera.

private:
    AbstractState& ConfigureStateMachine() override;

    StateMachineStateEvent SitVIPHelper;
    StateMachineStateEvent MoveToEnvironmentEvent;
    StateMachineStateEvent MoveToPrinterEvent;
};

} // namespace Quillmont
