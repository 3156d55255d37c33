/*
 * Moves books from a rack to whoever asks for them, and writes the rack's count to the store when
 * the holder reports a push or a pop. On the first frame the zones are connected and the rack is
 * rebuilt from that count, with books from the factory of its genre. The sign is separate: it
 * follows the holder just while the component is enabled.
 */
#include "game/storage/BookStorage.h"

#include "engine/platform/Store.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {
namespace {

BookFactory& FactoryOf(BookTypeOffice1 genre) {
    Office2Model& store = Simulation::GetModel<Office2Model>();
    switch (genre) {
        case BookTypeOffice1::MagicBook: return store.magicBookFactory;
        case BookTypeOffice1::MusicBook: return store.musicBookFactory;
        case BookTypeOffice1::ComicBook: return store.comicBookFactory;
        default: return store.scienceBookFactory;
    }
}

} // namespace

void BookStorage::OnCreated() {
    // Every change of the rack is kept, also while it is out of the store.
    Listen(_holder->OnPust, [this] { KeepCount(); });
    Listen(_holder->OnPop, [this] { KeepCount(); });
}

void BookStorage::KeepCount() {
    if (!countKey.empty()) Store::SetInt(countKey, _holder->Count());
}

void BookStorage::Refill() {
    if (countKey.empty()) return;
    const int stored = Store::GetInt(countKey);
    // With a capacity of 30, a stored 42 becomes 30 and a stored -3 becomes 0. The stored value is
    // set aside before KeepCount overwrites it.
    const int count = std::clamp(stored, 0, _holder->capacity);
    if (count != stored) Store::SetAside(countKey, fmt::format("is {}, outside 0 to {}", stored, _holder->capacity));
    // Starts from the books already there, so they count towards the stored number.
    for (int i = _holder->Count(); i < count; ++i) {
        _holder->PushWithoutEffect(FactoryOf(Genre()).Create(_holder->Self().Position()));
    }
    if (count != stored) KeepCount();
    if (view) ShowFill();
}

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
    Refill();
}

void BookStorage::Transport(BookHolder& newHolder) {
    // Asking first also keeps the player's gauge: nothing is popped that the target would refuse.
    if (!_holder->HasBook() || newHolder.cantPush || !newHolder.Accepts()) return;
    if (newHolder.isPlayer) Simulation::Schedule<StorageInteraction>();
    auto& finish = Simulation::Schedule<BookTransportToHolderFinish>();
    // Top is read before Pop, since afterwards it would no longer be the book handed over.
    finish.box = _holder->Top();
    finish.fromHolder = _holder;
    finish.toHolder = newHolder;
    newHolder.Push(*_holder->Pop());
}

} // namespace Quillmont
