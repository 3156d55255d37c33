// The unlock zones that build the library: its two cashiers, its reading desks and its shelf groups.
#pragma once

#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {

class CashierLibraryFirstUnlockZone final : public TemplateUnlockzone {
public:
    CashierLibraryFirstUnlockZone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

    Ref<PlayerInventoryItem> cashierHelperInventoryID;
    Template cashierTemplate;

private:
    const Template* Recipe() const override { return &cashierTemplate; }
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class CashierLibrarySecondUnlockZone final : public TemplateUnlockzone {
public:
    CashierLibrarySecondUnlockZone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

    Ref<PlayerInventoryItem> cashierSecondHelperInventoryID;
    Template cashierTemplate;

private:
    const Template* Recipe() const override { return &cashierTemplate; }
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// Places a reading desk, and lets the next desk of its group be offered.
class DeskUnlockerZone final : public TemplateUnlockzone {
public:
    DeskUnlockerZone() : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .inventoryId = true}) {}
    const Template& GetTobrelTemplate() const { return _studyDeskPf; }

    Ref<Object> ParentObj; ///< The object that the sort manager shows and hides for this zone.
    Template _studyDeskPf;

private:
    const Template* Recipe() const override { return &_studyDeskPf; }
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// Places a group of shelves of one genre, and lets the next group and this group's desks be offered.
class LibraryShelfOffice3UnlockZone final : public TemplateUnlockzone {
public:
    LibraryShelfOffice3UnlockZone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}
    const Template& GetTobrelTemplate() const { return shelfTemplate; }

    Ref<Object> ParentObj;
    Template shelfTemplate;
    BookTypeOffice1 shelfBookType = BookTypeOffice1::ScienceBook;

private:
    const Template* Recipe() const override { return &shelfTemplate; }
    void SetUp(Ref<Object> item, bool firstTime) override;
};

} // namespace Quillmont
