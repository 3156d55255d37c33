/*
 * Turns broken pieces into repaired ones in a background routine. A completed delivery fires
 * OnEndPush on the broken stack, which starts the routine; it pops, shakes and repairs one piece
 * after another and pushes it onto the fixed stack. The Transport overloads hand pieces on to
 * carriers and schedule an event when one has moved.
 */
#include "game/repair/RepairTables.h"

#include "game/kernel/messages/StationMessages.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "game/stacks/Ornaments.h"

namespace Quillmont {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr Vec3 kRattleDegrees{8, 20, 8};

} // namespace

void EquipmentTable::OnCreated() {
    _brokenTableItemReciveZone->SetHolder(*_brokenHolder);
    _fixedTableItemHolderZoneSend->SetTransporter(*this);
}

void EquipmentTable::Transport(FixedTableItemHolder& newHolder) {
    if (_fixedHolder->GiveTo(newHolder)) Simulation::Schedule<PickupFixedObjectInteraction>();
}

void RepairTable::OnEnabled() {
    WhileEnabled(_brokenHolder->OnEndPush, &RepairTable::StartRepairing);
}

void RepairTable::StartRepairing() {
    // A second delivery must not start a second routine; the running loop looks at the stack again
    // after each piece and so takes the newcomers too.
    if (!std::exchange(_converting, true)) StartRoutine(RepairAll());
}

Routine RepairTable::RepairAll() {
    progress->Show();
    while (CanRepair()) {
        co_await Seconds(kPauseSeconds);
        if (const Ref<TableItem> item = _brokenHolder->Pop()) co_await Repair(item);
    }
    progress->Hide();
    _converting = false;
    co_await Seconds(kPauseSeconds);
    OnStopConverting();
}

Routine RepairTable::Repair(Ref<TableItem> item) {
    OnStartConverting();
    progress->SetProgress(repairTime, nullptr);
    ObjectStackJuicy::StackLocal(item->Self(), workSpot->Position(), HolderSpace::World);
    Tween::ShakeRotation(item->Self(), kRattleDegrees, repairTime);
    co_await Seconds(repairTime);
    item->Repair();
    // Push ignores a piece when the stack cannot take it, and this one has already left the broken
    // stack, so it must wait here for room.
    co_await Until([this] { return _fixedHolder->CanTake(); });
    _fixedHolder->Push(*item);
    Simulation::Schedule<FirstRepairInteraction>();
}

void BrokenObjectCollectTable::OnCreated() {
    EquipmentTable::OnCreated();
    _brokenTableItemHolderSendZone->SetTransporter(*this);
}

void BrokenObjectCollectTable::Transport(BrokenTableItemHolder& newHolder) {
    if (_brokenHolder->GiveTo(newHolder)) Simulation::Schedule<TakeBrokenObjectToRepairInteraction>();
}

} // namespace Quillmont
