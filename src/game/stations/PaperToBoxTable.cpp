/*
 * Turns paper into boxes of books. A message that paper is on its way to this table's holder calls
 * OnInputArrived, and Convert then uses up sheets one by one, pushing a new box to _boxHolder on
 * every third. After a staging pause TransportToTable is called for the table holder, from which
 * Transport hands boxes to whoever comes for them.
 */
#include "game/stations/PaperToBoxTable.h"

#include "game/boosters/ActiveBoosterReaction.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/stacks/PaperHolder.h"
#include "game/upgrades/UpgradableItemsList.h"

namespace Quillmont {
namespace {

constexpr int kSheetsPerBox = 3;

} // namespace

void PaperToBoxTable::OnCreated() {
    _paperHolderZone->SetPaperHolder(*paperHolder);
    OfferBoxesOf(_bookType);
}

void PaperToBoxTable::OnEnabled() {
    WhileEnabled(PaperTransportToHolderStart::OnExecute(), &PaperToBoxTable::OnPaperSent);
}

void PaperToBoxTable::OnFirstFrame() {
    RegisterPaperZone();
    Simulation::GetModel<Office1Model>().getBoxZoneList.push_back(this);
}

void PaperToBoxTable::RegisterPaperZone() {
    Simulation::GetModel<Office1Model>().paperToBoxZoneList.push_back(_paperHolderZone);
}

void PaperToBoxTable::OnPaperSent(const PaperTransportToHolderStart& transport) {
    // The message carries no table, only a holder, so sheets bound for other holders are told
    // apart here.
    if (transport.toHolder == paperHolder) OnInputArrived();
}

Routine PaperToBoxTable::Convert() {
    const Wait step = Seconds(1 / data.rate);
    while (paperHolder->HasPaper()) {
        co_await step;
        // The count goes up only when a sheet was really popped, and it outlives the run. With 4
        // sheets the third makes a box and the count ends at 4; the second sheet of the next run
        // brings it to 6 and makes another.
        if (!paperHolder->PopDestroy() || ++numberofDestroyedpaper % kSheetsPerBox != 0) continue;
        _boxHolder->Push(CreateBox(_bookType, *_spawnPoint));
        co_await Seconds(kStagingSeconds);
        TransportToTable(*_TableboxHolder);
    }
}

void PaperToBoxTable::Transport(BoxHolder& targetHolder) {
    if (HandOverBox(*_TableboxHolder, targetHolder)) Simulation::Schedule<PaperToBoxInteraction>();
}

void PaperToWhiteBookTable::OnFirstFrame() {
    // The base version is not called, so this table joins the paper list but not getBoxZoneList.
    RegisterPaperZone();
    activeBoosterReaction->SetFeverModeAction([this] { ActiveFeverMode(); }, [this] { DeactiveFeverMode(); });
}

void PaperToWhiteBookTable::ShowFever(bool on) {
    feverModeParticle->SetActive(on);
    upgradeZoneView->ShowTopModel(on);
}

} // namespace Quillmont
