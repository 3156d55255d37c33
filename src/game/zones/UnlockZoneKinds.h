// The unlock zones of the first office. They differ only in what they create, and in whom they tell.
#pragma once

#include "engine/scene/Template.h"
#include "game/kernel/Factories.h"
#include "game/kernel/MissionID.h"
#include "game/stations/Printer.h"
#include "game/zones/Unlockzone.h"

namespace Quillmont {

/// What a kind of zone does besides creating its object.
struct UnlockSteps {
    bool upgrade = false;      ///< A purchase counts as an upgrade of the office.
    bool animationEnd = false; ///< A rebuild tells those who wait for the pop-up that there is none.
    bool hidden = false;       ///< A new object stays hidden until the unlock show.
    bool inventoryId = false;  ///< The station learns the id that it earns and stores its level under.
    bool mirrored = false;     ///< A negative x scale of the unlock position flips the object.
};

/// An unlock zone that takes its kind's steps and makes one copy of a template, if its kind has one.
class TemplateUnlockzone : public Unlockzone {
public:
    bool useTutorial = false; ///< The purchase ends the mission `ID`.
    MissionID ID = MissionID::None;

protected:
    explicit TemplateUnlockzone(UnlockSteps steps = {}) : _steps(steps) {}

    /// Null for a kind that creates nothing.
    virtual const Template* Recipe() const { return nullptr; }
    /// The kind's own last step. `item` is absent if nothing was created.
    virtual void SetUp(Ref<Object> /*item*/, bool /*firstTime*/) {}

private:
    Ref<Object> InstantiateItem(bool firstTime) final;
    Object& Create(const Template& recipe, bool firstTime);

    UnlockSteps _steps;
};

// Printers and machines

class PrinterUnlockzone final : public TemplateUnlockzone {
public:
    PrinterUnlockzone() : TemplateUnlockzone({.upgrade = true}) {}

    RegisterPrinterZone registerType = RegisterPrinterZone::MainZone;

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class BoxZonePrinterUnlockzone final : public TemplateUnlockzone {
public:
    RegisterPrinterZone registerType = RegisterPrinterZone::BoxZone;

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class VendingMachinZoneUnlockzone final : public TemplateUnlockzone {
public:
    bool isGem = false;

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class ExchangeUnlockzone final : public TemplateUnlockzone {
public:
    ExchangeUnlockzone() : TemplateUnlockzone({.upgrade = true, .hidden = true}) {}

private:
    const Template* Recipe() const override;
};

// Desks

class PaperToMoneyTableUnlockzone final : public TemplateUnlockzone {
public:
    PaperToMoneyTableUnlockzone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

private:
    const Template* Recipe() const override;
};

class PaperToMoneyFourWorkerTableUnlockZone final : public TemplateUnlockzone {
public:
    PaperToMoneyFourWorkerTableUnlockZone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .inventoryId = true}) {
        ID = MissionID::UnlockMegaDesk;
    }

private:
    const Template* Recipe() const override;
};

class PaperToFileTableUnlockzone final : public TemplateUnlockzone {
    const Template* Recipe() const override;
};

class PaperToBoxUnlockZone final : public TemplateUnlockzone {
public:
    PaperToBoxUnlockZone() : TemplateUnlockzone({.upgrade = true, .inventoryId = true, .mirrored = true}) {}

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class CharacterTableUnlockZone final : public TemplateUnlockzone {
public:
    CharacterTableUnlockZone() : TemplateUnlockzone({.upgrade = true, .inventoryId = true, .mirrored = true}) {}

    Template desk;

private:
    const Template* Recipe() const override { return &desk; }
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class BoxDeliveryUnlockzone final : public TemplateUnlockzone {
public:
    BoxDeliveryUnlockzone() : TemplateUnlockzone({.upgrade = true}) {}

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class CashierUnlockzone final : public TemplateUnlockzone {
public:
    CashierUnlockzone()
        : TemplateUnlockzone({.upgrade = true, .animationEnd = true, .hidden = true, .inventoryId = true}) {}

    /// The helpers of the two counters; absent where there is no counter.
    Ref<PlayerInventoryItem> cashierHelperInventoryID, cashierHelperInventoryID2;

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class OfficeObjectUnlockzone final : public TemplateUnlockzone {
public:
    OfficeObjectUnlockzone() : TemplateUnlockzone({.animationEnd = true, .hidden = true, .inventoryId = true}) {}

    ObjectFactory _facory;

private:
    const Template* Recipe() const override { return &_facory.recipe; }
};

// Rooms. The first office has its HR and manager rooms from the start.

class HRRoomUnlockZone final : public TemplateUnlockzone {
public:
    HRRoomUnlockZone() : TemplateUnlockzone({.hidden = true}) {}

private:
    const Template* Recipe() const override;
};

class ManagerRoomUnlockZone final : public TemplateUnlockzone {
public:
    ManagerRoomUnlockZone() : TemplateUnlockzone({.hidden = true}) {}

private:
    const Template* Recipe() const override;
};

/// Opens the book hall, whose template brings its own coordinates.
class UnlockEnvironmentZone final : public TemplateUnlockzone {
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// Sells a pack of the joy room, which the room then places.
class JoypackUnlockzone final : public TemplateUnlockzone {
public:
    JoypackUnlockzone() : TemplateUnlockzone({.upgrade = true}) {}

    int jpypackType = 0; ///< The room's slot.

private:
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// Sells the way to the next office: once bought, the elevator takes the player there.
class NextOfficeUnlockZone final : public TemplateUnlockzone {
public:
    NextOfficeUnlockZone() : TemplateUnlockzone({.upgrade = true}) {}

private:
    void SetUp(Ref<Object> item, bool firstTime) override;
};

// Helpers

class BoxZoneHelperUnlockZone final : public TemplateUnlockzone {
public:
    BoxZoneHelperUnlockZone() : TemplateUnlockzone({.upgrade = true}) {}

private:
    const Template* Recipe() const override;
};

class StorageHelperUnlockZone final : public TemplateUnlockzone {
    const Template* Recipe() const override;
};

class TakeAwayHelperUnlockZone final : public TemplateUnlockzone {
public:
    TakeAwayHelperUnlockZone() : TemplateUnlockzone({.upgrade = true}) {}

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class CashierhelperUnlockzone final : public TemplateUnlockzone {
public:
    CashierhelperUnlockzone() : TemplateUnlockzone({.upgrade = true, .animationEnd = true}) {}

    Ref<Object> cashierHelper;
    Notification<> UnlockEvent;

private:
    void SetUp(Ref<Object> item, bool firstTime) override;
};

/// Hires a shelf helper of its genre, from the book store's factory for it.
class BookStorageToShelfHelperUnlockZone final : public TemplateUnlockzone {
public:
    BookTypeOffice1 bookHolderType = BookTypeOffice1::None;

private:
    const Template* Recipe() const override;
    void SetUp(Ref<Object> item, bool firstTime) override;
};

class TruckToStorageHelperUnlockZone final : public TemplateUnlockzone {
    const Template* Recipe() const override;
};

/// Hires a library shelf worker.
class LibraryWorkerUnlockZone final : public TemplateUnlockzone {
    const Template* Recipe() const override;
};

// Owning the item is all that these two bring.
class RepairHelperUnlockzone final : public TemplateUnlockzone {};
class FileToMoneyTableUnlockZone final : public TemplateUnlockzone {};

} // namespace Quillmont
