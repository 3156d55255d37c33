#pragma once

#include "game/stacks/ToyHolder.h"
#include "game/stations/CustomerShelf.h"

namespace Quillmont {

/// Holds toys for sale in the book store's toy corner. Customers arrive at its receive zone, which takes nothing.
class ToyShelf final : public CustomerShelf, public ToyTransporter {
public:
    void Initialized() { _tableZoneSend->SetTransporter(*this); }
    ToyHolder& HolderOf(Kind<ToyHolder>) override { return *_toyHolder; }
    void Transport(ToyHolder& newHolder) override;

    Ref<ToyHolder> _toyHolder;
    Ref<ToyHolderZoneSend> _tableZoneSend;
    Ref<Zone> _tableZoneRecieve; ///< Only marks where a customer has arrived.

private:
    Holder& Stock() const override { return *_toyHolder; }
    Object& FallbackPoint() const override { return _tableZoneSend->Self(); }
};

} // namespace Quillmont
