/*
 * Raises OnStartConverting and hands over one toy if the receiver can take it.
 */
#include "game/stations/ToyShelf.h"

namespace Quillmont {

void ToyShelf::Transport(ToyHolder& newHolder) {
    if (!_toyHolder->HasToy() || newHolder.cantPush || !newHolder.Accepts()) return;
    OnStartConverting();
    newHolder.Push(*_toyHolder->Pop());
}

} // namespace Quillmont
