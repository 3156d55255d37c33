// The shelves of the book store, which customers take their books from.
#pragma once

#include <vector>

#include "game/stacks/BookHolder.h"
#include "game/stations/CustomerShelf.h"

namespace Quillmont {

/// Holds books of one genre for sale. It is filled through its receive zone and gives books through its send zone;
/// it takes part in the office only once `Initialized`, and until then its zones are shut.
class BookShelf : public CustomerShelf, public BookTransporter {
public:
    /// Joins the office's shelves and takes up `type`.
    void Initialized(BookTypeOffice1 type);
    bool IsInitialized() const { return _initialized; }
    BookHolder& HolderOf(Kind<BookHolder>) override { return *_bookHolder; }
    /// Gives the top book, once the player's gauge has filled; nothing to a stack that takes nothing.
    void Transport(BookHolder& newHolder) override;
    int GetCustomerPosCount() const { return customerPosCount; }

    Ref<BookHolder> _bookHolder;
    Ref<BookHolderZoneReceive> _tableZoneRecieve;
    Ref<BookHolderZoneSend> _tableZoneSend;
    int customerPosCount = 0; ///< Counted when initialized.

protected:
    /// As the book leaves, before the other stack takes it.
    virtual void Handing(BookInstance&) {}

private:
    void OnCreated() override { ShutZones(!_initialized); }
    void ShutZones(bool shut);
    Holder& Stock() const override { return *_bookHolder; }
    /// Where a customer stands when every place is taken.
    Object& FallbackPoint() const override { return _tableZoneRecieve->Self(); }

    bool _initialized = false;
};

/// Shows how full a shelf is with whole rows of books, one for each step of its capacity, in place of the books it
/// holds, which it hides once they have landed.
class ShelfBooksView final : public Component {
public:
    /// Rows shown for `count` books.
    int RowsFor(int count) const;

    Ref<BookHolder> stack;
    std::vector<Ref<Object>> rows; ///< Filled in this order.

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace Quillmont
