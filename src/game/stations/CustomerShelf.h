#pragma once

#include "game/stations/Table.h"

namespace Quillmont {

class Holder;

/// A shelf that customers shop at: it keeps the places where they stand in front of it, and tells whoever shows the
/// stock whenever its stack changes.
class CustomerShelf : public Table {
public:
    bool HasCustomerPoint() const { return !customerPointParent->Children().empty(); }
    /// Reserves a free place, chosen at random; with none left, `FallbackPoint`, which nobody reserves.
    Object& GetPoint();
    void SetFreeCustomerPoint(Object& point);

    Ref<Object> customerPointParent;   ///< Its children are the free places.
    Ref<Object> customerPointReserved; ///< Its children are the taken ones.

protected:
    virtual Holder& Stock() const = 0;
    virtual Object& FallbackPoint() const = 0;

    void OnEnabled() override;
};

} // namespace Quillmont
