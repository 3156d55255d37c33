/*
 * Stacks books, lays each one in its slot and moves them through receiving and sending zones. A
 * push appends the book first, because its slot and name follow from the new count; a pop removes
 * the book first, because the notices that follow test whether the stack is now empty. The zones
 * filter bodies by carrier kind, and a truck helper gets an unloading routine of its own that
 * takes a single genre.
 */
#include "game/stacks/BookHolder.h"

#include "engine/render/Renderer.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/restoration/AncientBooks.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "game/stacks/PlayerTransportCheck.h"

namespace Quillmont {
namespace {

constexpr Vec3 kStorageRotation{90, 180, 90};
constexpr Vec3 kPlayerRotation{0, 90, 180};
constexpr Vec3 kShelfRotation{30, 180, 180};
constexpr float kShelfScale = 1.4f;

// The player is recognised by its gauge component, which is looked for first; other bodies answer
// through IBookCarrierKind, and the result is empty for a body with neither.
std::optional<BookCarrierKind> KindOf(const Object& body) {
    if (body.Find<PlayerTransportCheck>()) return BookCarrierKind::Player;
    const auto other = body.Find<IBookCarrierKind>();
    return other ? std::optional(other->CarrierKind()) : std::nullopt;
}

bool Admits(const std::vector<BookCarrierKind>& allowed, const Collider& body) {
    const auto kind = KindOf(body.Self());
    // An empty list therefore turns away every body that has a kind and admits just those without
    // one.
    return !kind || std::ranges::count(allowed, *kind) > 0;
}

} // namespace

void BookInstance::ControlRenderer(bool value) {
    Renderer().SetEnabled(value);
}

// Stops at the first edited ancient book, counting from the bottom. Each call that answers true
// also notifies the restoration, so this is more than a plain query.
bool BookHolder::CanTransportAncientBook() const {
    for (const Ref<BookInstance>& book : _items) {
        if (!book || book->type != BookTypeOffice1::AncientBook) continue;
        const Ref<AncientBookInstance> restoration = book->Self().FindInChildren<AncientBookInstance>(Hidden::Include);
        if (!restoration || !restoration->isEdited) continue;
        if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance()) main->OnLastBookPutOnDisplay();
        return true;
    }
    return false;
}

void BookHolder::Push(BookInstance& book) {
    // Capacity comes before the gauge, so a full stack does not start the player's gauge. A
    // refused book is left untouched and the caller gets no result.
    if (ReachMaximumCapacity()) return OnEndPushing();
    if (!PassesGauge()) return;
    _items.push_back(book);
    Adopt(book);
    book.ControlRenderer(true);
    // Spaced by its size as it will lie here, not as it lay where it came from.
    Orient(book.Self());
    const Vec3 slot = TopSlot(book);
    JumpOrFly(book.Self(), slot);
    NameTop("box ");
    if (Count() == 1) OnStartPush();
    OnEachPush();
    OnPust();
}

void BookHolder::PushWithoutEffect(BookInstance& book) {
    _items.push_back(book);
    Adopt(book);
    Orient(book.Self());
    book.Self().SetLocalPosition(TopSlot(book));
    NameTop("box ");
    // Landing still has to run here, since it decides whether the book is drawn.
    OnMoveFinished(book.Self());
}

// The first match wins: custom angles, then storage, then shelf, then the carried pose. A custom
// size is applied last and so replaces the shelf scale of 1.4 as well.
void BookHolder::Orient(Object& book) const {
    if (_customVector) {
        book.SetLocalEuler(*_customVector);
    } else if (isStorage) {
        book.SetLocalEuler(kStorageRotation);
    } else if (isShelf) {
        book.SetLocalScale(kShelfScale).SetLocalEuler(kShelfRotation);
    } else {
        book.SetLocalEuler(kPlayerRotation);
    }
    if (_customSize) book.SetLocalScale(*_customSize);
}

void BookHolder::OnMoveFinished(Object& book) {
    // Hiding wins over a visible carrier; with neither, the renderer keeps the state it had.
    if (hideLanded) {
        book.Get<BookInstance>().ControlRenderer(false);
    } else if (book.FindInParents<IVisibleHolder>()) {
        book.Get<BookInstance>().ControlRenderer(true);
    }
    Holder::OnMoveFinished(book);
}

Ref<BookInstance> BookHolder::Pop() {
    const Ref<BookInstance> book = Top();
    if (!book) {
        Log::Problem("There is no box to transport");
        OnHolderGetEmpty();
        return nullptr;
    }
    // Raised before the erase, while the reported index still refers to the book that is leaving.
    OnPopObjectAtIndex(Count() - 1);
    std::erase(_items, book);
    AnnouncePop();
    return book;
}

Ref<BookInstance> BookHolder::Pop(BookTypeOffice1 bookType) {
    const int index = TopIndexWhere(
        [bookType](const BookInstance& book) { return bookType == BookTypeOffice1::None || book.type == bookType; });
    if (index < 0) {
        Log::Problem("There is no book to transport");
        OnHolderGetEmpty();
        return nullptr;
    }
    const Ref<BookInstance> book = TakeAt(index);
    // Closes the gap: taking index 1 of 4 leaves 3 books, so those now at 1 and 2 move down one
    // slot. Their running tweens are stopped first, or they would go on pulling towards the old
    // slots.
    for (int above = index; above < Count(); ++above) {
        Tween::KillAll(ObjectAt(above));
        ObjectStackJuicy::SimpleStack(ObjectAt(above), SlotOf(*At(above), above, holderSpace), holderSpace);
    }
    AnnouncePop();
    return book;
}

void BookHolder::AnnouncePop() {
    OnPop();
    if (IsEmpty()) {
        OnEndPop();
        OnHolderGetEmpty();
    }
    if (sway) sway->PopObject();
}

bool BookHolder::PopDestroyWithEffect() {
    if (IsEmpty()) {
        OnHolderGetEmpty();
        return false;
    }
    ObjectStackJuicy::ShrinkAway(Pop()->Self());
    return true;
}

// The match is exact: None finds only books whose own type is None, whereas Pop takes any book for
// None.
bool BookHolder::HasBookWithType(BookTypeOffice1 bookType) const {
    return TopIndexWhere([bookType](const BookInstance& book) { return book.type == bookType; }) >= 0;
}

void BookHolderZoneReceive::OnTriggerEnter(Collider& body) {
    _enteredLast = body.Self();
    if (Admits(canReceiveFrom, body)) ReceiveZone::OnTriggerEnter(body);
}

Routine BookHolderZoneReceive::TransportRoutine(Ref<Carrier> carrier, Ref<BookHolder> load) {
    const bool fromTruck = _enteredLast && KindOf(*_enteredLast) == BookCarrierKind::TruckHelper;
    return fromTruck ? TakeOwnGenre(carrier, load) : ReceiveZone::TransportRoutine(carrier, load);
}

Routine BookHolderZoneReceive::TakeOwnGenre(Ref<Carrier> carrier, Ref<BookHolder> load) {
    while (load->HasBookWithType(_holder->type) && !_holder->ReachMaximumCapacity()) {
        co_await Seconds(_period);
        if (!carrier) co_return;
        // The stack may have filled during the wait. Room tests that without raising
        // OnHolderGetFull again.
        if (_holder->Room() > 0) carrier->Transport(*_holder);
    }
    Simulation::Schedule<EndTransportDiffrentBookType>();
    // Raised even if books of other genres are still on the load, because this zone has no more to
    // take from it.
    load->OnHolderGetEmpty();
}

void BookHolderZoneSend::OnTriggerEnter(Collider& body) {
    if (Admits(canSendTo, body)) SendZone::OnTriggerEnter(body);
}

void BookHolderZoneSend::OnTriggerExit(Collider& body) {
    if (Admits(canSendTo, body)) SendZone::OnTriggerExit(body);
}

Routine BookHolderZoneSend::TransportRoutine(Ref<BookHolder> target) {
    co_await AwaitStock();
    co_await Fill(target);
}

} // namespace Quillmont
