/*
 * Sets up a counter whose single holder serves both zones: paper comes in through the receive
 * zone, and Transport passes the top sheet on.
 */
#include "game/stations/TakeAwayDesk.h"

#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/StackMessages.h"

namespace Quillmont {

void TakeAwayDesk::OnFirstFrame() {
    Initialized("TakeAway");
    auto& desks = Simulation::GetModel<Office1Model>().tableZoneList;
    // The desk may already be in the list, and a second entry would offer it twice.
    if (std::find(desks.begin(), desks.end(), Ref<Table>(this)) == desks.end()) desks.push_back(this);
}

void TakeAwayDesk::Initialized(std::string id) {
    inventoryID = std::move(id);
    sendZone->SetTransporter(*this);
    recieveZone->SetPaperHolder(*paperHolder);
    holderName = paperHolder->holderName = HolderName::TakeAwayDeskOffice1;
}

void TakeAwayDesk::Transport(PaperHolder& newHolder) {
    if (paperHolder->IsEmpty() || newHolder.cantPush || newHolder.ReachMaxPaper()) return;
    auto& finish = Simulation::Schedule<PaperTransportToHolderFinish>();
    // Top is read before Pop removes the sheet, so the message names the sheet that is pushed.
    finish.paper = paperHolder->Top();
    finish.fromHolder = paperHolder;
    finish.toHolder = newHolder;
    newHolder.Push(paperHolder->Pop());
}

} // namespace Quillmont
