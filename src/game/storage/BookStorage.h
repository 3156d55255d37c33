#pragma once

#include "game/stacks/BookHolder.h"
#include "game/storage/BoxStorage.h"

namespace Quillmont {

/// A rack of books of one genre behind the shop. Truck helpers and the player fill it; it hands its books to shelf
/// helpers and the player.
class BookStorage final : public Component, public BookTransporter {
public:
    BookHolder& HolderOf(Kind<BookHolder>) override { return *_holder; }
    /// Gives its top book, once the target would take it.
    void Transport(BookHolder& newHolder) override;
    /// The genre of its books.
    BookTypeOffice1 Genre() const { return _holder->type; }

    Ref<BookHolderZoneSend> _sendZone;
    Ref<BookHolderZoneReceive> _reciveZone;
    Ref<BookHolder> _holder;
    Ref<StorageView> view; ///< Shows how full it is; optional.
    /// The stored number of books on the rack, from which it is refilled at the next start; none is kept when empty.
    std::string countKey;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void ShowFill();
    void Refill();
    void KeepCount();
};

} // namespace Quillmont
