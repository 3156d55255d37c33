// Single books, their stacks and their zones.
#pragma once

#include "game/stacks/TransferZone.h"

namespace Quillmont {

class BookInstance final : public ITransportable {
public:
    void ControlRenderer(bool value);

    BookTypeOffice1 type = BookTypeOffice1::None;
};

/// A stack of books that can also give up a book of one genre from its middle. It refuses a book when full or behind
/// the gauge.
class BookHolder final : public ItemHolder<BookInstance, BookOrganizer> {
public:
    BookHolder() { stackLocalRotation = {0, 0, 0, 1}; }

    void Push(BookInstance& book);
    /// Puts back a book that was there when the game was left: in its slot at once, with no tests or notifications.
    void PushWithoutEffect(BookInstance& book);
    Ref<BookInstance> Pop();
    /// The topmost book of that genre; any book for `None`.
    Ref<BookInstance> Pop(BookTypeOffice1 bookType);
    bool PopDestroyWithEffect();

    int NumberOfBooks() const { return Count(); }
    bool HasBook() const { return !IsEmpty(); }
    bool HasBookWithType(BookTypeOffice1 bookType) const;
    bool HasAncientBook() const { return HasBookWithType(BookTypeOffice1::AncientBook); }
    /// Whether it holds a restored ancient book; if so, the restoration hears that its book goes on show.
    bool CanTransportAncientBook() const;

    BookTypeOffice1 type = BookTypeOffice1::None; ///< The genre it is for; `None` for any.
    std::optional<Vec3> _customVector;            ///< Euler angles that replace every other orientation.
    std::optional<Vec3> _customSize;
    bool isStorage = false;
    bool isShelf = false;
    bool hideLanded = false; ///< Books that have landed are left to the stack's own view of its fill.

private:
    void Orient(Object& book) const;
    void OnMoveFinished(Object& book) override;
    void AnnouncePop();
};

using BookTransporter = ITransporter<BookInstance, BookHolder>;

/// The kinds of body that a book zone can be told to refuse.
enum class BookCarrierKind { Player, Worker, Customer, ShelfHelper, TruckHelper };

/// Implemented by a component on a body, other than the player, that is of one of those kinds.
class IBookCarrierKind {
public:
    virtual ~IBookCarrierKind() = default;
    virtual BookCarrierKind CarrierKind() const = 0;
};

class BookHolderZoneReceive final : public ReceiveZone<BookInstance, BookHolder> {
public:
    BookHolderZoneReceive() : ReceiveZone(kSlowPeriod) {}
    void SetBoxHolder(BookHolder& holder) { SetHolder(holder); }
    void OnTriggerEnter(Collider& body) override;

    /// A body of none of the kinds is always served.
    std::vector<BookCarrierKind> canReceiveFrom;

private:
    Routine TransportRoutine(Ref<Carrier> carrier, Ref<BookHolder> load) override;
    Routine TakeOwnGenre(Ref<Carrier> carrier, Ref<BookHolder> load);

    Ref<Object> _enteredLast;
};

class BookHolderZoneSend final : public SendZone<BookInstance, BookHolder> {
public:
    BookHolderZoneSend() : SendZone(kSlowPeriod) {}
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    /// A body of none of the kinds is always served.
    std::vector<BookCarrierKind> canSendTo;

private:
    Routine TransportRoutine(Ref<BookHolder> target) override;
};

} // namespace Quillmont
