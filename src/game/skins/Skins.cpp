/*
 * Reads the skin catalogue from data, saves which skin each role wears, and dresses both the staff
 * figures and the portraits on the locker's stages. A choice is saved as an item id in the role's
 * cosmetic slot, and the message scheduled after it carries no skin: the role's figures read the
 * slot again when it arrives. Picking a skin changes just the previews and the manager's
 * remembered pick, while `ChangeSkin` on the manager is what saves. Look-ups by id go through
 * `Find`, and an empty or unknown id ends in a default look.
 */
#include "game/skins/Skins.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/skins/LockerroomPopup.h"
#include "game/sound/AudioManager.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {
constexpr int kFigurePixels = 256; ///< The least that a figure on the locker's stage is painted at.

/// A skin's price is its item's, in the economy.
PurchaseData PriceOf(const PlayerInventoryItem& item) {
    // Must come first, since the lines below follow `Price`. A missing price and an amount of 0
    // both make the skin free, whatever the currency.
    if (!item.Price || item.Price->Amount == 0) return {PurchaseType::Free, 0};
    const std::string& currency = item.Price->CurrenncyItem->Id;
    // A currency that is none of these three counts as cash, so 300 of an unlisted one becomes
    // {Cash, 300}.
    const PurchaseType type = currency == "gemcurrency"      ? PurchaseType::Gem
                              : currency == "skipitcurrency" ? PurchaseType::Ticket
                              : currency == "adcurrency"     ? PurchaseType::Ad
                                                             : PurchaseType::Cash;
    return {type, float(item.Price->Amount)};
}

std::vector<std::shared_ptr<SkinPack>> ReadList(const Data& data, SkinType type) {
    std::vector<std::shared_ptr<SkinPack>> list;
    for (const Data& entry : data.Items()) {
        list.push_back(std::make_shared<SkinPack>(entry));
        // The list and the pack's own type must agree. `BuySkin` saves under the pack's type, so a
        // helper skin filed among the managers' would land in the helper slot, where `Find`
        // searches the helpers' list and misses it.
        if (list.back()->type != type) entry.Fail("a skin of another role");
    }
    return list;
}

/// The slot in which a role's choice is saved.
std::optional<CosmeticSlot> SlotOf(SkinType type) {
    // `None` has no slot, so callers must be ready for an empty result.
    switch (type) {
        case SkinType::Manager: return CosmeticSlot::ManagerSkin;
        case SkinType::Helper: return CosmeticSlot::HelperSkin;
        case SkinType::Waiter: return CosmeticSlot::WaiterSkin;
        case SkinType::Maide: return CosmeticSlot::MaidSkin;
        case SkinType::None: break;
    }
    return std::nullopt;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. `InventoryItem`
// must stay declared before `purchaseData`, because `PriceOf` dereferences it.
SkinPack::SkinPack(const Data& data)
    : skinName(data.Get<std::string>("skinName")),
      type(EnumNamed<SkinType>(data.Get<std::string>("type"))),
      Icon(data.Get<std::string>("Icon")),
      InventoryItem(Configuration::Load().GetPlayerInventoryItem(data.Get<std::string>("item"))),
      mesh(data.Get<std::string>("mesh")),
      purchaseData(PriceOf(*InventoryItem)),
      Description(data.Get<std::string>("Description")) {}

SkinSO::SkinSO(const Data& data)
    : ManagerFirstListCount(data.Get<int>("ManagerFirstListCount")),
      ManagerSecendListCount(data.Get<int>("ManagerSecendListCount")),
      defaultManagerMesh(data.Get<std::string>("defaultManagerMesh")),
      defaultHelperMesh(data.Get<std::string>("defaultHelperMesh")),
      defaultWaiterMesh(data.Get<std::string>("defaultWaiterMesh")),
      defaultMadeMesh(data.Get<std::string>("defaultMadeMesh")),
      managerList(ReadList(data["managerList"], SkinType::Manager)),
      helperList(ReadList(data["helperList"], SkinType::Helper)),
      waiterList(ReadList(data["waiterList"], SkinType::Waiter)),
      madeList(ReadList(data["madeList"], SkinType::Maide)) {
    // An offer gives just an item id, so the lists of all four roles are searched, and the offer
    // shares the pack found there instead of making another. The search does not stop at a match:
    // an id in both the manager and the maid list would give the maid's pack.
    for (const std::string& id : data.Get<std::vector<std::string>>("offerItem")) {
        std::shared_ptr<SkinPack> found;
        for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
            for (const auto& pack : List(type)) {
                if (pack->InventoryItem->Id == id) found = pack;
            }
        }
        if (!found) data["offerItem"].Fail("\"" + id + "\" is no skin");
        offerItem.push_back(found);
    }
}

const std::string& SkinSO::DefaultMesh(SkinType type) const {
    switch (type) {
        case SkinType::Manager: return defaultManagerMesh;
        case SkinType::Helper: return defaultHelperMesh;
        case SkinType::Waiter: return defaultWaiterMesh;
        case SkinType::Maide:
        case SkinType::None: break;
    }
    return defaultMadeMesh;
}

const std::vector<std::shared_ptr<SkinPack>>& SkinSO::List(SkinType type) const {
    // Static, because the function returns a reference that must outlive the call. With this empty
    // list, `Find` for `None` gives null.
    static const std::vector<std::shared_ptr<SkinPack>> kNone;
    switch (type) {
        case SkinType::Manager: return managerList;
        case SkinType::Helper: return helperList;
        case SkinType::Waiter: return waiterList;
        case SkinType::Maide: return madeList;
        case SkinType::None: break;
    }
    return kNone;
}

void LockerRoomManager::OnEnabled() {
    WhileEnabled(SelectedSkinPackLockerRoom::OnExecute(), &LockerRoomManager::SelectPackLocker);
    WhileEnabled(EndMissionEvent::OnExecute(), &LockerRoomManager::EndIntroduction);
}

void LockerRoomManager::EndIntroduction(const EndMissionEvent& message) {
    // The end of another mission must leave both flags as they are.
    if (message.ID != MissionID::GetSkin) return;
    Simulation::GetModel<Office1Model>()._IsSkinTutorial = false;
    CurrentOffice()._DontShowInterstatial = false;
}

void LockerRoomManager::SelectPackLocker(const SelectedSkinPackLockerRoom& picked) {
    selectedSkinItemLocker = picked.skinItem;
}

std::shared_ptr<SkinPack> LockerRoomManager::Find(SkinType type, const std::string& id) const {
    // An empty id means that the role wears its default, so it is never looked up.
    if (id.empty()) return nullptr;
    const auto& list = lockerRoomSo->List(type);
    const auto found = std::ranges::find_if(list, [&](const auto& pack) { return pack->InventoryItem->Id == id; });
    return found == list.end() ? nullptr : *found;
}

// The returned reference outlives the local `pack`, because the string belongs to the catalogue,
// whose list also holds the pack. It must not be kept longer than `lockerRoomSo`.
const std::string& LockerRoomManager::MeshOf(SkinType type, const std::string& id) const {
    const auto pack = Find(type, id);
    return pack ? pack->mesh : lockerRoomSo->DefaultMesh(type);
}

std::string LockerRoomManager::CurrentSkin(SkinType type) {
    const auto slot = SlotOf(type);
    return slot ? CosmeticChoice::Get(*slot) : std::string();
}

void LockerRoomManager::ChangeSkin(SkinType type, const SkinPack& pack) {
    ChangeSkin(type, *pack.InventoryItem);
}

// The id is saved before the message is scheduled, so that figures reading the slot on its arrival
// find the new skin. After changes at 0 and 0.2 seconds the messages come at 0.5 and 0.7, and both
// find the second id. The id is not checked against the catalogue here.
void LockerRoomManager::ChangeSkin(SkinType type, const PlayerInventoryItem& item) {
    constexpr float kDelay = 0.5f;
    const auto slot = SlotOf(type);
    if (!slot) return;
    CosmeticChoice::Set(*slot, item.Id);
    switch (type) {
        case SkinType::Manager: Simulation::Schedule<ChangeManagerSkinEvent>(kDelay); break;
        case SkinType::Helper: Simulation::Schedule<ChangeHelperSkinEvent>(kDelay); break;
        case SkinType::Waiter: Simulation::Schedule<ChangeWaiterSkinEvent>(kDelay); break;
        case SkinType::Maide: Simulation::Schedule<ChangeMaideSkinEvent>(kDelay); break;
        // Never reached, since `None` has already returned for want of a slot; it keeps the switch
        // complete.
        case SkinType::None: break;
    }
}

void LockerRoomManager::BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData) {
    CosmeticPurchase::BuyCustom(std::move(inventoryItem), pData, {.adTakesTickets = true});
}

void LockerRoomManager::BuySkin(const SkinPack& pack) {
    BuySkinWithoutChange(pack);
    ChangeSkin(pack.type, pack);
}

void LockerRoomManager::BuySkinWithoutChange(const SkinPack& pack) {
    // The item is filled in through the returned reference, after scheduling, so the message must
    // not be delivered before this statement ends.
    Simulation::Schedule<PurchasedSkinEvent>().inventoryItem = pack.InventoryItem;
    BuyCustom(pack.InventoryItem, pack.purchaseData);
}

void LockerRoomManager::ShowNextObject(SkinType type) {
    if (skinObjects) skinObjects->ChangeObject(type);
}

void LockerRoomManager::ShowSkinObject(SkinType type) {
    if (skinObj) skinObj->ChangeObject(type);
}

void LockerRoomManager::HideSkinObject() {
    if (skinObj) skinObj->Reset();
}

void SkinObjectController::Reset() {
    for (const Ref<Object>& figure : skinObjectList) figure->Hide();
}

void SkinObjectController::ChangeObject(SkinType type) {
    // Hiding all the figures first leaves just those of the role on show, and an empty stage when
    // no figure has that role.
    Reset();
    for (const Ref<Object>& figure : skinObjectList) {
        if (figure->Get<SkinObj>().type == type) figure->Show();
    }
}

void SkinSelected::OnEnabled() {
    WhileEnabled(SelectedSkinPackLockerRoom::OnExecute(), &SkinSelected::OnPicked);
    WhileEnabled(SelectedSkinPackEvent::OnExecute(), &SkinSelected::OnCellPicked);
    // Enabling brings back the saved skin, so a skin that was merely looked at does not linger on
    // the figure.
    ShowWorn();
}

// A second try, because `ChangeSkin` does nothing while the manager or the picture is not yet set.
void SkinSelected::OnFirstFrame() {
    ShowWorn();
}

void SkinSelected::ShowWorn() {
    ChangeSkin(LockerRoomManager::CurrentSkin(_type));
}

void SkinSelected::OnPicked(const SelectedSkinPackLockerRoom& picked) {
    if (picked.skinItem && picked.skinItem->InventoryItem) ChangeSkin(picked.skinItem->InventoryItem->Id);
}

void SkinSelected::OnCellPicked(const SelectedSkinPackEvent& picked) {
    // The conditional makes a temporary `shared_ptr`, as its other branch is `nullptr`; binding it
    // to a const reference keeps it alive until the function ends.
    const auto& pack = picked.skinItem ? picked.skinItem->Pack() : nullptr;
    if (pack && pack->InventoryItem) ChangeSkin(pack->InventoryItem->Id);
}

void SkinSelected::ChangeSkin(const std::string& id) {
    const Ref<LockerRoomManager> manager = CurrentOffice().lockerRoomManager;
    if (!manager || !mesh) return;
    // A skin of another role is not found among this role's, so the figure falls back to its default look.
    // Painted at the screen's own scale, so that the figure stays sharp on a large screen too.
    const float side = std::max(mesh->Rect().Size().x, mesh->Rect().Size().y) * UiSystem::Scale();
    // A longer side of 180 at scale 2 gives 360 pixels, while 100 at scale 1.5 gives 150 and is
    // raised to 256.
    mesh->sprite =
        Sprite::Portrait(manager->MeshOf(_type, id), {.pixels = std::max(kFigurePixels, int(std::ceil(side)))});
}

void RoleSkin::ChangeSkin(bool playParticle) {
    if (!playParticle) {
        // Once more when the catalogue and the manager have surely come up; at once too, since a restart may open
        // on a window that stops game time.
        if (CurrentOffice().lockerRoomManager) SetSkin();
        After(0.1f, [this] { SetSkin(); });
        return;
    }
    if (changeSkinParticle) changeSkinParticle->Play();
    SetSkin();
    // The helpers' message sounds by itself, once for all of them.
    if (_type != SkinType::Helper) AudioManager::PlaySoundEffect(AudioType::Upgrade);
}

void RoleSkin::SetSkin() {
    // Read once, before the first `SetModel` here. Read later, it could be the key of a skin, and
    // the figure could not return to its first look.
    if (_ownLook.empty()) _ownLook = mesh->ModelKey();
    const Ref<LockerRoomManager> manager = CurrentOffice().lockerRoomManager;
    const auto pack = manager ? manager->Find(_type, LockerRoomManager::CurrentSkin(_type)) : nullptr;
    // Without a catalogue skin the figure goes back to its own model, not to the catalogue's
    // default mesh that the previews show.
    const std::string& look = pack ? pack->mesh : _ownLook;
    // Spares setting the same model again, as when the delayed second call finds nothing changed.
    if (mesh->ModelKey() != look) mesh->SetModel(look);
}

// Only listens here; the first dressing waits for `OnFirstFrame`, whereas the other roles dress at
// each enabling.
void ManagerSkin::OnEnabled() {
    WhileEnabled(ChangeManagerSkinEvent::OnExecute(), &RoleSkin::OnChanged);
}

void HelperSkin::OnEnabled() {
    WhileEnabled(ChangeHelperSkinEvent::OnExecute(), &RoleSkin::OnChanged);
    // A helper enabled after the message went out still gets the right skin, because this reads
    // the saved choice.
    ChangeSkin(false);
}

void WaiterSkin::OnEnabled() {
    WhileEnabled(ChangeWaiterSkinEvent::OnExecute(), &RoleSkin::OnChanged);
    ChangeSkin(false);
}

void MaideSkin::OnEnabled() {
    WhileEnabled(ChangeMaideSkinEvent::OnExecute(), &RoleSkin::OnChanged);
    ChangeSkin(false);
}

} // namespace Quillmont
