/*
 * Decides when a desk's monitor breaks and takes the desk out of work until its pieces are back.
 * TableItemBreakController lists the breakable desks and, once started, rolls a chance at
 * intervals; a hit sends TableIItemBreak and strikes the desk off the list. The desk's own
 * TableObjectController answers by breaking the piece and stopping the desk, then watches
 * TransportItemTotableEvent until no holder is empty or holds a broken piece. It then registers
 * the desk again, which closes the circle.
 */
#include "game/repair/Breakage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/upgrades/UpgradeSystem.h"

namespace Quillmont {
namespace {

constexpr float kListingSeconds = 5;
constexpr float kGraceAfterRepairSeconds = 10;

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const Ref<T>& one) {
    return std::find(list.begin(), list.end(), one) != list.end();
}

} // namespace

void TableItemBreakController::OnEnabled() {
    Instance() = *this;
    WhileEnabled(PaperToMoneyTable::OnTableCreate(), &TableItemBreakController::RegisterTable);
    WhileEnabled(StartItemBreaking::OnExecute(), &TableItemBreakController::StartControllingObjectBreak);
}

void TableItemBreakController::OnFirstFrame() {
    // The clock runs from here and not from StartControllingObjectBreak, so a start later than
    // `workTime` rolls on the next update.
    monitorstartTime = Time::Now();
}

void TableItemBreakController::RegisterTable(Table& table) {
    const Ref<Table> desk = table;
    if (Lists(workingTables, desk)) return;
    After(kListingSeconds, [this, desk] {
        // Asked again because a desk announced twice within the five seconds passes the first test
        // both times.
        if (!Lists(workingTables, desk)) workingTables.push_back(desk);
    });
}

Ref<Table> TableItemBreakController::GetRandomWorkingTable() const {
    return HasWorkingTable() ? Random::Pick(workingTables) : nullptr;
}

void TableItemBreakController::OnUpdate() {
    if (!canStart) return;
    const MonitorData& monitors = CurrentOffice().upgradeSystem->monitordata;
    if (Time::Now() - monitorstartTime <= monitors.workTime) return;
    // Restarted whether or not the roll hits: with a work time of 60 there is at most one roll in
    // 60 s.
    monitorstartTime = Time::Now();
    if (HasWorkingTable() && Random::Value() <= monitors.breackChance) BreakOneMonitor();
}

void TableItemBreakController::BreakOneMonitor() {
    if (!HasWorkingTable()) return;
    auto& breakage = Simulation::Schedule<TableIItemBreak>();
    breakage.itemType = typeid(MonitorInstance);
    breakage.table = GetRandomWorkingTable();
    std::erase(workingTables, breakage.table);
}

void TableObjectController::OnEnabled() {
    WhileEnabled(TableIItemBreak::OnExecute(), &TableObjectController::OnItemBreak);
    WhileEnabled(TransportItemTotableEvent::OnExecute(), &TableObjectController::OnItemReturned);
}

bool TableObjectController::TableHasBrokenObject() const {
    return std::any_of(itemHolders.begin(), itemHolders.end(), [](const Ref<TableItemHolder>& holder) {
        // An empty holder means that its piece is away; testing for that first also keeps At(0)
        // off an empty holder.
        return holder->IsEmpty() || holder->At(0)->IsBroken();
    });
}

void TableObjectController::OnItemBreak(const TableIItemBreak& breakage) {
    if (breakage.table != _parentTable) return;
    BreakTableobject(breakage.itemType);
    _parentTable->OnBreackItem(false);
    _parentTable->OnStopConverting();
}

void TableObjectController::BreakTableobject(std::type_index type) {
    for (const Ref<TableItemHolder>& holder : itemHolders) {
        if (holder->GetObjectType() != type || holder->IsEmpty()) continue;
        holder->At(0)->Break();
        OnAnyItemBreak(type);
    }
}

void TableObjectController::OnItemReturned(const TransportItemTotableEvent& delivery) {
    if (!Lists(itemHolders, delivery.holder) || TableHasBrokenObject()) return;
    _parentTable->OnBreackItem(true);
    OnFixItem();
    // RegisterTable adds its own 5 s, so the desk can break again 15 s after the repair at the
    // earliest.
    After(kGraceAfterRepairSeconds, [this] {
        if (const auto breaker = TableItemBreakController::Instance()) breaker->RegisterTable(*_parentTable);
    });
}

} // namespace Quillmont
