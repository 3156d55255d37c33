/*
 * Creates what each kind of zone sells, at the purchase and again when an owned item is rebuilt.
 * InstantiateItem is the common path: it sends the messages chosen in _steps, asks the kind's
 * Recipe for a template, lets Create copy and adjust it, and leaves the rest to SetUp. A null
 * recipe skips Create, so the SetUp of such a kind must not touch the item. firstTime tells a
 * purchase from a rebuild, and whatever may happen once only has to depend on it.
 */
#include "game/zones/UnlockZoneKinds.h"

#include "game/customers/Cashier.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/Office3Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/staff/BookStorageToShelfHelper.h"
#include "game/staff/Helper.h"
#include "game/stations/Table.h"
#include "game/stations/VendingMachine.h"
#include "game/storage/BoxToMoneyDelieryTable.h"

namespace Quillmont {
namespace {

Office1Model& Office1() {
    return Simulation::GetModel<Office1Model>();
}

Office2Model& Office2() {
    return Simulation::GetModel<Office2Model>();
}

bool InFirstOffice() {
    return CurrentOffice().officeInitData->officeName == OfficeName::Office1;
}

} // namespace

Ref<Object> TemplateUnlockzone::InstantiateItem(bool firstTime) {
    // Upgrades and missions count at the purchase alone; without firstTime they would count again
    // at each rebuild.
    if (firstTime && _steps.upgrade) Simulation::Schedule<GamePlayUpgradeEvent>();
    if (firstTime && useTutorial) EndMissionEvent::Raise(ID);
    if (!firstTime && _steps.animationEnd) Simulation::Schedule<EndOfUnlockedAnimationEvent>();

    const Template* recipe = Recipe();
    const Ref<Object> item = recipe ? &Create(*recipe, firstTime) : nullptr;
    SetUp(item, firstTime);
    return item;
}

Object& TemplateUnlockzone::Create(const Template& recipe, bool firstTime) {
    const Object& place = GetUnlockTransform();
    Object& item = Instantiate(recipe, place.Position(), place.Rotation());
    // Inactive after a purchase only, because UnlockNewItem shows it then. A rebuild sends no such
    // message, so the object has to be active at once.
    if (_steps.hidden) item.SetActive(!firstTime);
    if (_steps.mirrored) {
        // Of the place's x scale only the sign counts, while z is multiplied by the zone's own z
        // scale. With a place x of -1.5 and a zone z of 1, a template scale of (2, 2, 2) becomes
        // (-2, 2, 2).
        item.SetLocalScale(item.LocalScale() * Vec3(place.LocalScale().x < 0 ? -1 : 1, 1, Self().LocalScale().z));
    }
    if (_steps.inventoryId) {
        if (const auto owner = item.FindInChildren<IinventoryItem>()) owner->Set_InventoryID(inventoryItem->Id);
    }
    return item;
}

void JoypackUnlockzone::SetUp(Ref<Object>, bool firstTime) {
    const Ref<JoyRoomManager> joyRoom = Office1().joyRoomManager;
    if (!joyRoom) return;
    // The pack is bought once, but the room is told to show its packs on a rebuild too. A scene
    // without a joy room gets neither call.
    if (firstTime) joyRoom->BuyJoyroom(JoypackType(jpypackType));
    joyRoom->ShowJoypackZone();
}

const Template* PrinterUnlockzone::Recipe() const {
    return &Office1().printerFactory.recipe;
}

void PrinterUnlockzone::SetUp(Ref<Object> item, bool) {
    Printer& printer = *item->FindInChildren<Printer>();
    // The id is set ahead of Register and Initialized, so that both find it on the printer.
    printer.id = inventoryItem->Id;
    printer.Register(registerType);
    printer.Initialized();
}

const Template* BoxZonePrinterUnlockzone::Recipe() const {
    return &Office1().BoxZonePrinterFactory.recipe;
}

void BoxZonePrinterUnlockzone::SetUp(Ref<Object> item, bool) {
    item->FindInChildren<Printer>()->Register(registerType);
}

const Template* VendingMachinZoneUnlockzone::Recipe() const {
    return isGem ? &Office1().vecndingMachineFactory_Gem.recipe : &CurrentOffice().vecndingMachineFactory.recipe;
}

void VendingMachinZoneUnlockzone::SetUp(Ref<Object> item, bool) {
    // The gem machine skips this step, so its template needs no VendingMachine for it.
    if (!isGem) item->Get<VendingMachine>().Initialized(*inventoryItem);
}

const Template* ExchangeUnlockzone::Recipe() const {
    return &CurrentOffice().exchangeMachineFactory.recipe;
}

const Template* PaperToMoneyTableUnlockzone::Recipe() const {
    return &Office1().PaperToMoneyTableFactory.recipe;
}

const Template* PaperToMoneyFourWorkerTableUnlockZone::Recipe() const {
    return &Office1().PaperToMoney4TableFactory.recipe;
}

const Template* PaperToFileTableUnlockzone::Recipe() const {
    return &Office1().PaperToFileTableFactory.recipe;
}

const Template* PaperToBoxUnlockZone::Recipe() const {
    return &Office1().paperToBoxTableFactory.recipe;
}

void PaperToBoxUnlockZone::SetUp(Ref<Object>, bool) {
    // Sent on a rebuild as well, so listeners learn of an owned table each time the scene sets it
    // up.
    Simulation::Schedule<PaperToBoxUnlocked>();
}

void CharacterTableUnlockZone::SetUp(Ref<Object>, bool) {
    // The message carries the item, so listeners can tell which desk has opened.
    Simulation::Schedule<CharTableUnlockEvent>().inventoryItem = inventoryItem;
}

const Template* BoxDeliveryUnlockzone::Recipe() const {
    return &Office1().boxDeliverySystemFactory.recipe;
}

void BoxDeliveryUnlockzone::SetUp(Ref<Object> item, bool) {
    BoxDeliverySystem& system = *item->FindInChildren<BoxDeliverySystem>();
    // The table is placed from the zone's own position, not from the unlock position where the
    // system itself stands.
    system.SpawnDelierytable(Self().Position());
    // This kind does not take the inventoryId step, so the id is handed over here.
    system.Set_InventoryID(inventoryItem->Id);
}

const Template* CashierUnlockzone::Recipe() const {
    return &CurrentOffice().cashierFactory.recipe;
}

void CashierUnlockzone::SetUp(Ref<Object> item, bool) {
    item->Get<Cashier>().Initialized(inventoryItem->Id, cashierHelperInventoryID, cashierHelperInventoryID2);
}

const Template* HRRoomUnlockZone::Recipe() const {
    // Null does not stop the purchase: the item is still owned and the zone still hides, but there
    // is no object to place.
    return InFirstOffice() ? nullptr : &CurrentOffice().hrRoomFactory.recipe;
}

const Template* ManagerRoomUnlockZone::Recipe() const {
    return InFirstOffice() ? nullptr : &CurrentOffice().managerRoomFactory.recipe;
}

void NextOfficeUnlockZone::SetUp(Ref<Object>, bool) {
    // Also runs when the zone finds its item already owned, which opens the way again after a
    // reload.
    Simulation::Schedule<OpenNextOffice>();
}

void UnlockEnvironmentZone::SetUp(Ref<Object>, bool firstTime) {
    if (firstTime) Simulation::Schedule<OpeningBookZoneEvent>();
    // The hall is not returned as the zone's item, so Retire does not move it away from its own
    // coordinates.
    if (InFirstOffice()) Instantiate(Office1().bookPartPrefab);
}

const Template* BoxZoneHelperUnlockZone::Recipe() const {
    return &Office1().boxZoneBoxZoneHelperFactory.recipe;
}

const Template* StorageHelperUnlockZone::Recipe() const {
    return &CurrentOffice().storageHelperFactory.recipe;
}

const Template* TakeAwayHelperUnlockZone::Recipe() const {
    return &Office1().takeAwayHelperFactory.recipe;
}

void TakeAwayHelperUnlockZone::SetUp(Ref<Object> item, bool) {
    item->Get<Helper>().Initialized(HolderName::TakeAwayDeskOffice1);
}

const Template* BookStorageToShelfHelperUnlockZone::Recipe() const {
    switch (bookHolderType) {
        case BookTypeOffice1::ScienceBook: return &Office2().scienceHelperFactory.recipe;
        case BookTypeOffice1::MagicBook: return &Office2().magicHelperFactory.recipe;
        case BookTypeOffice1::MusicBook: return &Office2().musicHelperFactory.recipe;
        case BookTypeOffice1::ComicBook: return &Office2().comicHelperFactory.recipe;
        // None and any genre without a case of its own take the general helper.
        default: return &Office2().bookStorageToShelfHelperFactory.recipe;
    }
}

void BookStorageToShelfHelperUnlockZone::SetUp(Ref<Object> item, bool) {
    Simulation::Schedule<HireStorageToShelfHelper>().bookType = bookHolderType;
    item->Get<BookStorageToShelfHelper>().Initialized(bookHolderType);
}

const Template* TruckToStorageHelperUnlockZone::Recipe() const {
    return &Office2().truckToStorageHelperFactory.recipe;
}

const Template* LibraryWorkerUnlockZone::Recipe() const {
    return &Simulation::GetModel<Office3Model>().libraryWorkerFactory.recipe;
}

void CashierhelperUnlockzone::SetUp(Ref<Object>, bool) {
    // The figure comes with its counter, which may be bought later.
    if (cashierHelper) cashierHelper->Show();
    // Raised even if no figure is set, and on rebuilds too, so subscribers hear of the helper
    // either way.
    UnlockEvent();
}

} // namespace Quillmont
