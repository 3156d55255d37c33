// The unlock zones of the book store's floor that create shelves.
#pragma once

#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {

/// Sells one genre's shelf area, and brings it to its saved level whenever it is created.
class ShelfAreaUnlockzone : public TemplateUnlockzone {
public:
    ShelfAreaUnlockzone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

    BookTypeOffice1 shelfBookType = BookTypeOffice1::ScienceBook;

protected:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// The first area: its purchase also shows the store's door, where the customers will come in.
class ScienceShelfAreaUnlockzone final : public ShelfAreaUnlockzone {
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// A single shelf, which belongs to no area.
class ShelfUnlockzone final : public TemplateUnlockzone {
public:
    ShelfUnlockzone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

private:
    const Template* Recipe() const override;
};

/// Sells the street orders: the packing table on the pavement and the queue of vehicles that it serves.
class OutdoorOrderUnlockzone final : public TemplateUnlockzone {
public:
    OutdoorOrderUnlockzone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

private:
    const Template* Recipe() const override;
};

} // namespace Quillmont
