#include "game/storage/BookStorage.h"

#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {

void BookStorage::OnFirstFrame() {
    _sendZone->SetTransporter(*this);
    _reciveZone->SetBoxHolder(*_holder);
}

void BookStorage::Transport(BookHolder& newHolder) {
    // Asking first also keeps the player's gauge: nothing is popped that the target would refuse.
    if (!_holder->HasBook() || newHolder.cantPush || !newHolder.Accepts()) return;
    if (newHolder.isPlayer) Simulation::Schedule<StorageInteraction>();
    auto& finish = Simulation::Schedule<BookTransportToHolderFinish>();
    finish.box = _holder->Top();
    finish.fromHolder = _holder;
    finish.toHolder = newHolder;
    newHolder.Push(*_holder->Pop());
}

} // namespace Quillmont
