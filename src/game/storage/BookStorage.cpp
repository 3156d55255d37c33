#include "game/storage/BookStorage.h"

#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {

void BookStorage::OnEnabled() {
    if (!view) return;
    WhileEnabled(_holder->OnPust, [this] { ShowFill(); });
    WhileEnabled(_holder->OnPop, [this] { ShowFill(); });
    ShowFill();
}

void BookStorage::ShowFill() {
    view->ShowFill(_holder->capacity, _holder->Count());
}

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
