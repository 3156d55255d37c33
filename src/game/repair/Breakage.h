// When desk equipment breaks, and what that does to a desk.
#pragma once

#include <typeindex>
#include <vector>

#include "game/kernel/Declarations.h"

namespace Quillmont {

struct TableIItemBreak;
struct TransportItemTotableEvent;

/// Once told to start, now and then breaks the monitor of one working desk.
class TableItemBreakController final : public Component {
public:
    /// The scene's; absent in an office where nothing breaks.
    static Ref<TableItemBreakController>& Instance() { return Runtime::Get<Ref<TableItemBreakController>>(); }

    /// The desk becomes breakable a little later.
    void RegisterTable(Table& table);
    void StartControllingObjectBreak() { canStart = true; }
    bool HasWorkingTable() const { return !workingTables.empty(); }
    Ref<Table> GetRandomWorkingTable() const;
    /// Does nothing if no desk is working.
    void BreakOneMonitor();

    std::vector<Ref<Table>> workingTables;
    bool canStart = false;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    double monitorstartTime = 0; ///< The game time of the last check.
};

/// Breaks a desk's equipment when told to, and lets the desk work again once all of it is back.
class TableObjectController final : public Component {
public:
    /// True also while a piece is away.
    bool TableHasBrokenObject() const;

    Notification<std::type_index> OnAnyItemBreak;
    Notification<> OnFixItem; ///< The desk is whole again.

    Ref<Table> _parentTable;
    std::vector<Ref<TableItemHolder>> itemHolders; ///< One for each kind of piece.

private:
    void OnEnabled() override;
    void OnItemBreak(const TableIItemBreak& breakage);
    void BreakTableobject(std::type_index type);
    void OnItemReturned(const TransportItemTotableEvent& delivery);
};

} // namespace Quillmont
