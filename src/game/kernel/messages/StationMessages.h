#pragma once

#include "game/kernel/messages/Message.h"

#include <typeindex>

// Work at the stations, and repairs.
namespace Quillmont {

/// A printer's table handed paper to a carrier.
struct PrinterInteraction final : Message<PrinterInteraction> {
    Ref<PrinterTable> printer;
};

/// A box-making desk handed a finished box to a carrier.
struct PaperToBoxInteraction final : Message<PaperToBoxInteraction> {};

/// Paper arrived on a box-making desk.
struct PutPaperOnPapertToBox final : Message<PutPaperOnPapertToBox> {};

/// A genre desk handed a finished book to a carrier.
struct RawBookToCharBookInteraction final : Message<RawBookToCharBookInteraction> {};

/// A book storage handed a book to the player.
struct StorageInteraction final : Message<StorageInteraction> {};

/// From now on desk items may break.
struct StartItemBreaking final : Message<StartItemBreaking> {};

/// A fan, monitor or keyboard broke on a working desk.
struct TableIItemBreak final : Message<TableIItemBreak> {
    Ref<Table> table;
    std::type_index itemType = typeid(void);
};

/// A broken item was taken off a desk.
struct PickBrokenObjectInteraction final : Message<PickBrokenObjectInteraction> {
    Ref<Table> table;
};

/// A carrier took a broken item from the collecting table.
struct TakeBrokenObjectToRepairInteraction final : Message<TakeBrokenObjectToRepairInteraction> {};

/// The repairman handed an item on, or the repair table finished one.
struct FirstRepairInteraction final : Message<FirstRepairInteraction> {};

/// A carrier took a repaired item from the collecting table.
struct PickupFixedObjectInteraction final : Message<PickupFixedObjectInteraction> {};

/// The repair helper put a repaired item back on a desk.
struct PutFixedObjecOnTableInteraction final : Message<PutFixedObjecOnTableInteraction> {};

/// A desk's holder got its repaired item back.
struct TransportItemTotableEvent final : Message<TransportItemTotableEvent> {
    Ref<TableItemHolder> holder;
};

} // namespace Quillmont
