#include "game/stations/ToyShelf.h"

#include "engine/core/Random.h"
#include "game/kernel/messages/StackMessages.h"

namespace Quillmont {

void ToyShelf::OnEnabled() {
    const auto announce = [] { Simulation::Schedule<UpdateStorageEvent>(); };
    WhileEnabled(_toyHolder->OnPust, announce);
    WhileEnabled(_toyHolder->OnPop, announce);
}

void ToyShelf::Transport(ToyHolder& newHolder) {
    if (!_toyHolder->HasToy() || newHolder.cantPush || !newHolder.Accepts()) return;
    OnStartConverting();
    newHolder.Push(*_toyHolder->Pop());
}

Object& ToyShelf::GetPoint() {
    if (!HasCustomerPoint()) return _tableZoneSend->Self();
    Object& point = *Random::Pick(customerPointParent->Children());
    point.SetParent(customerPointReserved);
    return point;
}

void ToyShelf::SetFreeCustomerPoint(Object& point) {
    if (point.Parent() == customerPointReserved) point.SetParent(customerPointParent);
}

} // namespace Quillmont
