/*
 * Fills the decor window's cells from the packs, previews the one tapped, and buys it or makes it
 * the current decor. A cell's tap raises an event that the window hears while enabled; the handler
 * keeps the cell in the manager's `selectedItem`, which the buy and use buttons read later through
 * `Selected`. Both of those close the window, and `_decided` lets only one press through. In the
 * introduction, `_step` narrows the taps to the first cell and then the buy button. The window
 * opens from the HUD, from the introduction's card or from a floor ring.
 */
#include "game/custom/CustomePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/localization/LocalizationComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/skins/Skins.h"
#include "game/windows/WindowHelper.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

Ref<CustomManager> Manager() {
    return Simulation::GetModel<Office1Model>().customManager;
}

bool IsCurrent(const EnvironmentPack& pack) {
    const auto item = pack.Item();
    return item && item->Id == CosmeticChoice::Get(CosmeticSlot::Environment);
}

} // namespace

// Cells are filled again and again while the window is open, so the old selection mark goes first.
// CurrentPack has to follow SoldPack, since it takes back two things that SoldPack has just set:
// the sold badge and the working button.
void EnvironmentItem::Initialized(const EnvironmentPack& pack, bool isReachToRevenue) {
    selected->Hide();
    Show(pack, isReachToRevenue);
    if (Owned()) {
        SoldPack();
        if (IsCurrent(pack)) CurrentPack();
    } else {
        NormalPack();
    }
}

void EnvironmentItem::SoldPack() {
    OwnedLook(true);
    getFreeObj->Hide();
}

void EnvironmentItem::CurrentPack() {
    selected->Show();
    soldImg->Hide();
    selectBtn->interactable = false;
}

void EnvironmentItem::NormalPack() {
    ForSaleLook();
    const bool free = _envPack.purchaseData.price == 0;
    getFreeObj->SetActive(free);
    amountBack->Self().SetActive(!free);
}

void EnvironmentItem::ClickPack() {
    Simulation::Schedule<SelectedEnvironmentPackEvent>().envItem = this;
}

void CustomePopup::OnDisabled() {
    if (const Ref<LockerRoomManager> manager = CurrentOffice().lockerRoomManager) manager->HideSkinObject();
}

void CustomePopup::OnEnabled() {
    WhileEnabled(SelectedEnvironmentPackEvent::OnExecute(), &CustomePopup::SelectEnvironmentPack);
    hand->Hide();
    buyHand->Hide();
    EnvironmentBtn();
    // Must follow EnvironmentBtn: filling the cells makes the buttons of packs for sale
    // interactable again, which would undo the introduction's lock.
    if (InIntroduction()) ChangeEnvironment_Mission();
}

// Without a mission handler, or once the mission is done, the window opens in its ordinary form.
bool CustomePopup::InIntroduction() {
    const Ref<MissionHandlerOffice1> handler = MissionHandlerOffice1::Instance();
    const auto mission = handler ? handler->missionCreator->GetMissionModel(MissionID::GetEnvironment) : nullptr;
    return Simulation::GetModel<Office1Model>()._IsTutorialEnvironment && mission && !mission->missionSo->isDone;
}

void CustomePopup::ChangeEnvironment_Mission() {
    // With no cell to tap the introduction could never move on, so this returns before the ways
    // out of the window are shut.
    if (environmentList.empty()) return;
    _step = 0;
    enableEscape = false;
    closeBtn->interactable = false;
    environmentList[0]->selectBtn->onClickAuthored.Add(*this, &CustomePopup::NextStep);
    HoldBackOthers();
    hand->Show();
}

void CustomePopup::HoldBackOthers() {
    for (size_t i = 1; i < environmentList.size(); ++i) environmentList[i]->selectBtn->interactable = false;
    if (_step == 1) environmentList[0]->selectBtn->interactable = false;
}

void CustomePopup::NextStep() {
    if (_step != 0) return;
    // Set before HoldBackOthers, which locks the first cell too only when the step is 1. The test
    // above makes a second tap on that cell do nothing.
    _step = 1;
    HoldBackOthers();
    hand->Hide();
    buyHand->Show();
    buyEnvironmentBtn->onClickAuthored.Add(*this, &CustomePopup::PurchaseBtn_Mission);
}

void CustomePopup::PurchaseBtn_Mission() {
    if (_step != 1) return;
    // Back to -1, so that a repeated press does not end the mission twice and later refills no
    // longer lock the cells.
    _step = -1;
    buyHand->Hide();
    EndMissionEvent::Raise(MissionID::GetEnvironment);
}

void CustomePopup::EnvironmentBtn() {
    AnalyticsController::SendEvent("ClickEnvironmentTab");
    FirebaseManager::LogEvent("ClickEnvironmentTab");
    previewIcon->Self().Show();
    previewIcon->sprite = defaultIcon;
    environmentObj->Show();
    SetEnvironmentPacks();
}

void CustomePopup::SetEnvironmentPacks() {
    // Until a cell is chosen there is nothing to buy or use.
    buyEnvironmentBtn->interactable = false;
    buyEnvironmentBtn->Self().Hide();
    selectEnvironmentBtn->Self().Hide();
    const Ref<CustomManager> manager = Manager();
    if (!manager) return;
    const auto& packs = manager->environmentSO->list;
    // Stops at the shorter list: with 4 cells and 3 packs, the fourth cell is left as it was.
    for (size_t i = 0; i < environmentList.size() && i < packs.size(); ++i) {
        environmentList[i]->Initialized(packs[i], true);
    }
    // When the saved id matches no pack, the preview keeps its sprite, which is `defaultIcon` if
    // EnvironmentBtn made the call.
    if (const EnvironmentPack* current = manager->environmentSO->Find(CosmeticChoice::Get(CosmeticSlot::Environment)))
        previewIcon->sprite = Sprite(current->PreviewIcon);
    // Every tap on a cell refills the list and so frees the buttons; the introduction's lock has
    // to be laid on again here.
    if (_step >= 0) HoldBackOthers();
}

void CustomePopup::SelectEnvironmentPack(const SelectedEnvironmentPackEvent& message) {
    if (!message.envItem) return;
    if (const Ref<CustomManager> manager = Manager()) manager->selectedItem = message.envItem;
    // Refilling wipes the colour of the cell chosen before and hides both action buttons, so the
    // new cell's colour and the buttons are set only after it.
    SetEnvironmentPacks();
    EnvironmentItem& cell = *message.envItem;
    cell.SelectPack();
    previewIcon->sprite = Sprite(cell.Pack().PreviewIcon);
    const bool owned = cell.Pack().Item() && CosmeticPurchase::IsOwned(*cell.Pack().Item());
    buyEnvironmentBtn->Self().SetActive(!owned);
    buyEnvironmentBtn->interactable = !owned;
    // A pack not owned offers the buy button, an owned one the use button, and the one already in
    // use neither.
    selectEnvironmentBtn->Self().SetActive(owned && !IsCurrent(cell.Pack()));
    const PurchaseData& price = cell.Pack().purchaseData;
    const bool free = price.price == 0;
    if (free) {
        buyPriceTxt->SetText(LocalizationManager::GetTranslatedText("DecorFree"));
    } else {
        UIExtension::SetText(buyPriceTxt->Self(), float(CosmeticPurchase::Amount(price)));
    }
    buyPriceIcon->sprite = Sprite(PackCell::IconOf(price.Type));
    buyPriceIcon->Self().SetActive(!free);
}

const EnvironmentPack* CustomePopup::Selected() const {
    const Ref<CustomManager> manager = Manager();
    if (!manager || !manager->selectedItem) return nullptr;
    return &manager->selectedItem->Pack();
}

void CustomePopup::BuyEnvironmentBtnClick() {
    const EnvironmentPack* pack = Selected();
    if (_decided || !pack) return;
    const int price = CosmeticPurchase::Amount(pack->purchaseData);
    // A price equal to the balance passes: with 50 cash, a price of 50 goes through and 51 only
    // calls the highlighter. A refusal leaves `_decided` false, so the player can still pick
    // another pack.
    switch (pack->purchaseData.Type) {
        case PurchaseType::Cash:
            if (price > Balance::GetCash()) return buttonHighlighter->buttonClicked("Cash");
            break;
        case PurchaseType::Gem:
            if (price > Balance::GetGem()) return buttonHighlighter->buttonClicked("Gem");
            break;
        // A charge that the tickets cannot cover takes nothing, while the pack would be granted all the same.
        case PurchaseType::Ticket:
            if (price > Balance::GetTicket()) return buttonHighlighter->buttonClicked("Ticket");
            break;
        default: break;
    }
    _decided = true;
    // A copy, because `pack` points into the selected cell, whose own pack is overwritten whenever
    // the cells are refilled.
    const EnvironmentPack bought = *pack;
    Manager()->BuyEnvironment(bought);
    ClosePanel();
}

void CustomePopup::ChangeEnvironment() {
    const EnvironmentPack* pack = Selected();
    if (_decided || !pack) return;
    _decided = true;
    Manager()->ChangeEnvironment(*pack);
    ClosePanel();
}

void CustomePopup::ClosePanel() {
    // Closing by any route counts as a decision, so the buy and use buttons take no press while
    // the panel shrinks.
    _decided = true;
    ShrinkPanel();
}

void CustomePopup::SetDefaultTab(int index) {
    if (index == 0) EnvironmentBtn();
}

Ref<CustomePopup> WindowHelper::ShowCustomPopup(WindowShowType rule) {
    return Show<CustomePopup>(WindowType::CustomPopup, rule, {}, "OpenCustomPopup");
}

void CustomOnBoard::EndCommandGameFlow() {
    Self().Hide();
    WindowHelper::ShowCustomPopup(WindowShowType::OVER_CURRENT);
}

void CustomManager::OpenWindow() {
    WindowHelper::ShowCustomPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

// A ring for another tab needs only `collidePermission`. Tab 0 also waits until fever is over and
// the mission handler agrees; without a handler it stays shut.
bool ShowJoyPackZone::Allowed() const {
    if (!collidePermission) return false;
    if (tabIndex != 0) return true;
    const Ref<BoosterController> boosters = CurrentOffice().boosterController;
    if (boosters && boosters->_IsActiveFeverMode) return false;
    const Ref<MissionHandlerOffice1> handler = MissionHandlerOffice1::Instance();
    return handler && handler->CanEnvironmentTabClick();
}

void ShowJoyPackZone::OnTriggerEnter(Collider& body) {
    if (Allowed()) WindowRingZone::OnTriggerEnter(body);
}

void ShowJoyPackZone::OnTriggerStay(Collider& body) {
    // Asked anew on each call, so a body already standing in the ring gets through as soon as
    // Allowed turns true, without having to leave and come back.
    if (Allowed()) WindowRingZone::OnTriggerStay(body);
}

void ShowJoyPackZone::Open() {
    if (const Ref<CustomePopup> popup = WindowHelper::ShowCustomPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING))
        popup->SetDefaultTab(tabIndex);
}

} // namespace Quillmont
