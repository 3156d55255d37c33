// The helper of the book hall.
#pragma once

#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"

namespace Quillmont {

class BoxZoneHelperStateMachine;

/// Carries paper to the binding machines, and their white books to the genre desks.
class BoxZoneHelper final : public UpgradableStaff, public PaperTransporter, public BoxTransporter {
public:
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *_paperHolder; }
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_boxHolder; }
    void Transport(PaperHolder& newHolder) override { HandOver(*_paperHolder, newHolder); }
    void Transport(BoxHolder& newHolder) override { HandOver(*_boxHolder, newHolder); }
    void SetData() override;

    Ref<BoxZoneHelperStateMachine> stateMachine;
    Ref<PaperHolder> _paperHolder;
    Ref<BoxHolder> _boxHolder;
    std::string bookHallPrinter; ///< The id of the printer that he fetches paper from, while the office has it.

private:
    void SetCapacity(int capacity) override { _paperHolder->capacity = capacity; }
};

/// Three trips with paper, one with boxes (more while they pile up), and again.
class BoxZoneHelperStateMachine final : public StaffGraph {
public:
    void OnTriggerEnter(Collider& volume) override;
    void ResetCounter() { moveSendPaperPrinterCounter = 0; }
    bool isMaxMoveToPaperCounter() const { return moveSendPaperPrinterCounter >= maxMoveTime; }
    void GetBox() const { GetBoxEvent.Execute(); }
    void GetPaper() const { GetPaperEvent.Execute(); }

    Ref<BoxZoneHelper> _helper;
    int moveSendPaperPrinterCounter = 0; ///< Entries into the chosen binding machine's zone since the last box trip.
    int maxMoveTime = 3;

private:
    AbstractState& ConfigureStateMachine() override;

    const IZoneWalk* _moveToSendPapaerInBoxZoneState = nullptr;
    StateMachineStateEvent EnterToPaperSendZoneEvent;
    StateMachineStateEvent EnterToPaperReciveZoneEvent;
    StateMachineStateEvent GetPaperEvent;
    StateMachineStateEvent GetBoxEvent;
    StateMachineStateEvent EnterToBoxSendZoneEvent;
    StateMachineStateEvent EnterToBoxReciveZoneEvent;
};

} // namespace Quillmont
