#pragma once

#include "game/stacks/ToyHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

/// Holds toys for sale, and keeps the places where customers stand in front of it. Waits for the book store.
class ToyShelf final : public Table, public ToyTransporter {
public:
    void Initialized() { _tableZoneSend->SetTransporter(*this); }
    ToyHolder& HolderOf(Kind<ToyHolder>) override { return *_toyHolder; }
    void Transport(ToyHolder& newHolder) override;

    bool HasCustomerPoint() const { return !customerPointParent->Children().empty(); }
    /// Reserves a free place; with none left, the send zone itself.
    Object& GetPoint();
    void SetFreeCustomerPoint(Object& point);

    Ref<ToyHolder> _toyHolder;
    Ref<ToyHolderZoneSend> _tableZoneSend;
    Ref<Object> customerPointParent;   ///< Its children are the free places.
    Ref<Object> customerPointReserved; ///< Its children are the taken ones.

private:
    void OnEnabled() override;
};

} // namespace Quillmont
