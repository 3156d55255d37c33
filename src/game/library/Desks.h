// The library's reading desks: places where a customer sits with a book and leaves it behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/stacks/BookHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

class DeskController;
class LibraryShelfWorkerBrain;

/// One reading place. Its stack is blocked while it is free, reserved or read at, and opens once the reading is over,
/// so that a worker or the player may take the book back.
class DeskModel final : public Component, public BookTransporter {
public:
    BookHolder& HolderOf(Kind<BookHolder>) override { return *bookHolder; }
    /// Hands the book to a carrier, once the reading is over; nothing to a full or blocked stack.
    void Transport(BookHolder& newHolder) override;
    /// Free again without a book: blocked, with no worker's claim.
    void ResetDesk(bool hasBook);
    void SetToReserved(bool reserved) { isReserved = reserved; }

    Ref<LibraryShelfWorkerBrain> OfficeWorker; ///< The worker on his way for the book.
    bool isReserved = false;
    Ref<BookHolderZoneReceive> _tableZoneRecieve;
    Ref<BookHolderZoneSend> _tableZoneSend;
    Ref<BookHolder> bookHolder;
    Ref<Object> PlaceHolder; ///< Where the reader sits.
};

/// A reservation: the desk, its place and where to sit.
struct DeskControllerData {
    Ref<DeskController> controller;
    Ref<DeskModel> model;
    Ref<Object> placeHolderTransform;
};

/// A desk with one or more reading places, placed by its unlock zone.
class DeskController final : public Component, public IinventoryItem {
public:
    using DeskModel = Quillmont::DeskModel;
    using DeskControllerData = Quillmont::DeskControllerData;

    Ref<DeskModel> GetEmptyPlaceModel() const;
    /// A place whose reading is over and whose book no worker has claimed.
    Ref<DeskModel> GetFilledPlace() const;
    Ref<DeskController> GetFilledDesk();
    void ResetDeskModel(DeskModel& place, bool isThereBook);
    void Initialize();

    void Set_InventoryID(std::string id) override { ID = std::move(id); }
    const std::string& ItemInventoryID() const override { return ID; }

    std::string ID;
    std::vector<Ref<DeskModel>> Desks;

private:
    void OnFirstFrame() override;
};

/// Every reading desk of the library, in the order they were placed.
class DeskManager final : public Component {
public:
    void AddDeskToManager(DeskController& desk) { controller.push_back(desk); }
    /// The nearest desk with a free place, and that place; on a tie the earlier desk.
    std::optional<DeskControllerData> GetEmptyDesk(const Vec3& position);
    /// The desks that hold a book to take back.
    std::vector<Ref<DeskController>> FindfilledDesk() const;

    std::vector<Ref<DeskController>> controller;
    std::vector<Ref<DeskController>> lastOccupiedDeskControllers;
};

} // namespace Quillmont
