/*
 * Runs the locker room: the zone that leads the player in, the window with its role tabs and skin
 * cells, and the guided visit of the GetSkin mission. A tap on a cell schedules
 * SelectedSkinPackLockerRoom; the window answers by rebuilding its cells and showing the one
 * button that fits the pick. The buy and wear buttons then read the pick back from the manager,
 * which holds it. `_decided` shuts out further picks and presses once a choice is made or an
 * advert is under way. `_step` leads the guided visit through 0, 1 and 2 and is -1 after it.
 * OnClose gives the player back his view, buttons and controls.
 */
#include "game/skins/LockerroomPopup.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/PlayerMovementController.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

// Both are in seconds: the wait between entering the zone and the window, and the short wait
// before a pointing hand appears.
constexpr float kOpenDelay = 1;
constexpr float kIntroductionStep = 0.05f;

// May be null, so callers test it. Where buySkin and ChangeSkin do not, a pick from Picked() has
// already shown that there is a manager.
Ref<LockerRoomManager> Manager() {
    return CurrentOffice().lockerRoomManager;
}

// A pack without an inventory item counts as not owned, and in IsWorn as not worn.
bool IsOwned(const SkinPack& pack) {
    return pack.InventoryItem && CosmeticPurchase::IsOwned(*pack.InventoryItem);
}

bool IsWorn(const SkinPack& pack) {
    return pack.InventoryItem && pack.InventoryItem->Id == LockerRoomManager::CurrentSkin(pack.type);
}

/// A price that is paid in tickets when they cover it, and otherwise by an advert.
bool TicketsOrAdvert(PurchaseType type) {
    // Free belongs here too, so a free skin is offered on the ticket or the advert button.
    // BuySkinBtnClick, however, plays an advert only for the other two types.
    return type == PurchaseType::Ad || type == PurchaseType::Ticket || type == PurchaseType::Free;
}

// An exact balance is enough: two tickets cover a price of two, one does not.
bool TicketsCover(const PurchaseData& price) {
    return Balance::GetTicket() >= CosmeticPurchase::Amount(price);
}

// Any missing link, be it the office's data, the handler or the mission, means that there is no
// guided visit. Another office than Office1 is turned away before the handler is asked.
bool GetSkinIsOpen() {
    const OfficeModel& office = CurrentOffice();
    if (!office.officeInitData || office.officeInitData->officeName != OfficeName::Office1) return false;
    const Ref<MissionHandlerOffice1> handler = MissionHandlerOffice1::Instance();
    const auto mission = handler ? handler->missionCreator->GetMissionModel(MissionID::GetSkin) : nullptr;
    return mission && !mission->missionSo->isDone;
}

} // namespace

// Cells are reused, so each state is built up from the plain one. The order matters: a skin that
// is owned and worn passes through SoldPack, which enables the button, and then CurrentPack, which
// disables it and swaps the marks. The other way round, a worn skin could be tapped.
void SkinCell::Show(std::shared_ptr<SkinPack> pack, bool isLock) {
    _pack = std::move(pack);
    selectedImage->Hide();
    if (selectImage) selectImage->Hide();
    icon->sprite = Sprite(_pack->Icon);
    NormalPack();
    lockObj->SetActive(isLock);
    Log::Info(_pack->InventoryItem->Id);
    if (IsOwned(*_pack)) SoldPack();
    if (IsWorn(*_pack)) CurrentPack();
}

// The background colours are read by position: 0 for a plain cell, 1 for the picked one, 2 for an
// owned one.
void SkinCell::NormalPack() {
    backIcon->shape.face = backColours[0];
    btn->interactable = true;
}

void SkinCell::SoldPack() {
    backIcon->shape.face = backColours[2];
    if (selectImage) selectImage->Show();
    btn->interactable = true;
}

// The background is left alone, so a worn skin that is also owned keeps the owned colour.
void SkinCell::CurrentPack() {
    selectedImage->Show();
    if (selectImage) selectImage->Hide();
    btn->interactable = false;
}

void SkinCell::SelectPack() {
    backIcon->shape.face = backColours[1];
}

// SetCost reads the pack that Show stores, so it has to come second.
void LockerItem::Initialize(LockerroomPopup& window, std::shared_ptr<SkinPack> pack, bool isLock) {
    lockerroomPopup = window;
    Show(std::move(pack), isLock);
    SetCost();
}

// The number and the advert text are reset first, because the last pack in this cell may have left
// them the other way round. The sprites are ordered cash, ticket, gem, advert. A type without a
// case keeps the sprite it had.
void LockerItem::SetCost() {
    const PurchaseData& price = _pack->purchaseData;
    UIExtension::SetText(cost->Self(), float(CosmeticPurchase::Amount(price)));
    cost->Self().Show();
    advertTxt->Hide();
    switch (price.Type) {
        case PurchaseType::Cash: typeImage->sprite = typeSprites[0]; break;
        case PurchaseType::Gem: typeImage->sprite = typeSprites[2]; break;
        case PurchaseType::Ticket: typeImage->sprite = typeSprites[1]; break;
        // An advert price of 2 shows the ticket sprite and the number to a player with 3 tickets;
        // with 1 ticket it shows the advert sprite and text instead.
        case PurchaseType::Ad:
            typeImage->sprite = typeSprites[TicketsCover(price) ? 1 : 3];
            cost->Self().SetActive(TicketsCover(price));
            advertTxt->SetActive(!TicketsCover(price));
            break;
        default: break;
    }
    // Owned or worn, the cell shows its mark where the price was.
    typeImage->Self().Parent()->SetActive(!IsOwned(*_pack));
}

// The name is set directly, since the window's answer to the event changes the cells and buttons
// but not the name.
void LockerItem::ClickPack() {
    if (const Ref<LockerRoomManager> manager = Manager()) manager->ShowNextObject(type);
    Simulation::Schedule<SelectedSkinPackLockerRoom>().skinItem = _pack;
    SelectPack();
    if (lockerroomPopup) lockerroomPopup->SetSkinName(_pack->skinName);
}

// Two events go out: the first carries this cell, the second only its pack, which is what the
// locker room window listens for. The manager is told to change its display before each of them.
void SkinItem::ClickPack() {
    const Ref<LockerRoomManager> manager = Manager();
    if (manager) manager->ShowSkinObject(type);
    Simulation::Schedule<SelectedSkinPackEvent>().skinItem = *this;
    if (manager) manager->ShowNextObject(type);
    Simulation::Schedule<SelectedSkinPackLockerRoom>().skinItem = _pack;
    SelectPack();
}

// The other pages and tabs are hidden before this one is shown, so the button's own page ends up
// visible even if it is among those listed.
void CharacterSkinButton::NextCharacter() {
    for (const Ref<Object>& other : otherPages) other->Hide();
    for (const Ref<Object>& other : otherTabsSelected) other->Hide();
    skinPanel->Show();
    if (selected) selected->Show();
    if (const Ref<LockerRoomManager> manager = Manager()) manager->ShowNextObject(type);
    if (const Ref<LockerroomPopup> window = Self().FindInParents<LockerroomPopup>()) {
        // The button that the last tab's pick showed would buy or wear that skin under another role's page.
        window->HideSkinButtons();
        window->GetActiveSkinName(type);
    }
}

// The manager gets this window's stage before anything is shown on it. The guided visit comes last
// because it switches off buttons that filling the cells has just switched on.
void LockerroomPopup::OnCreated() {
    WindowWithResult::OnCreated();
    if (const Ref<LockerRoomManager> manager = Manager()) manager->skinObjects = stage;
    LockerRoomInit();
    ChangeSkin_Mission();
}

void LockerroomPopup::OnEnabled() {
    WindowWithResult::OnEnabled();
    WhileEnabled(SelectedSkinPackLockerRoom::OnExecute(), &LockerroomPopup::SelectPack);
    // The stage has come up by now, and shows the manager of the page that the window opens on.
    if (const Ref<LockerRoomManager> manager = Manager()) manager->ShowNextObject(SkinType::Manager);
}

void LockerroomPopup::LockerRoomInit() {
    AnalyticsController::SendEvent("GoToLockerRoom");
    FirebaseManager::LogEvent("GoToLockerRoom");
    stage->Initialize();
    SetSkinPacks();
    skinName->ChangeID("Empty");
    // Nothing is looked at yet, so no name shows.
    skinNamePanel->Hide();
}

// None shares the maids' cells, so that there is always a list to return a reference to.
std::vector<Ref<LockerItem>>& LockerroomPopup::Cells(SkinType type) {
    switch (type) {
        case SkinType::Manager: return managerSkinList;
        case SkinType::Helper: return helperSkinList;
        case SkinType::Waiter: return waitressSkinList;
        case SkinType::Maide:
        case SkinType::None: break;
    }
    return maidSkinList;
}

// Runs at creation and again after each pick. It starts from nothing shown, and without a manager
// it stays so. A tab appears only if its role has skins; waiters and maids share one tab, which
// either list brings up.
void LockerroomPopup::SetSkinPacks() {
    Buttons({});
    managerIcon->Hide();
    helperIcon->Hide();
    waiterIcon->Hide();
    const Ref<LockerRoomManager> manager = Manager();
    if (!manager) return;
    const SkinSO& skins = *manager->lockerRoomSo;
    const int chests = PlayerprefManager::GetQuest_GetChestCount(0);
    for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
        const auto& list = skins.List(type);
        if (list.empty()) continue;
        (type == SkinType::Manager ? managerIcon : type == SkinType::Helper ? helperIcon : waiterIcon)->Show();
        auto& cells = Cells(type);
        // Stops at the shorter of the two lists: cells without a pack are left untouched, and
        // packs without a cell are not shown.
        for (size_t i = 0; i < cells.size() && i < list.size(); ++i) {
            // With a first count of 5, a second of 10 and 2 chests claimed, managers 0 to 4 are
            // open, 5 and 6 have been opened by the chests, 7 to 9 are locked, and those from 10
            // on are open again.
            const int index = int(i);
            // Each chest claimed opens one more cell of the middle range.
            const bool locked = type == SkinType::Manager && index >= skins.ManagerFirstListCount &&
                                index < skins.ManagerSecendListCount && index >= skins.ManagerFirstListCount + chests;
            cells[i]->Initialize(*this, list[i], locked);
        }
    }
    // Comes last, because filling the cells has made them tappable again.
    if (Introducing()) HoldBack();
}

// Hides all five buttons before showing the given ones, so an empty list clears them all and no
// button of an earlier pick remains.
void LockerroomPopup::Buttons(std::initializer_list<Ref<Button>> shown) {
    for (const Ref<Button>& button :
         {buySkinWithCashBtn, buySkinWithGemBtn, buySkinWithADBtn, buySkinWithTicketBtn, selectSkinBtn}) {
        button->Self().Hide();
    }
    for (const Ref<Button>& button : shown) {
        button->interactable = true;
        button->Self().Show();
    }
}

// Picks are ignored once `_decided` is set, so the skin being bought or paid for by an advert
// cannot be exchanged for another.
void LockerroomPopup::SelectPack(const SelectedSkinPackLockerRoom& picked) {
    if (!picked.skinItem || _decided) return;
    // Rebuilding the cells takes the picked one's light away again; the stage shows what was picked.
    SetSkinPacks();
    const SkinPack& pack = *picked.skinItem;
    const PurchaseData& price = pack.purchaseData;
    const auto priceText = [&](const Ref<Text>& text) {
        UIExtension::SetText(text->Self(), float(CosmeticPurchase::Amount(price)));
    };
    if (IsOwned(pack)) {
        currentSkinBtn = selectSkinBtn;
        // What is worn already cannot be chosen again.
        selectSkinBtn->Self().SetActive(!IsWorn(pack));
    } else if (price.Type == PurchaseType::Cash) {
        currentSkinBtn = buySkinWithCashBtn;
        priceText(cashPriceTxt);
    } else if (price.Type == PurchaseType::Gem) {
        currentSkinBtn = buySkinWithGemBtn;
        priceText(gemPriceTxt);
    } else if (TicketsOrAdvert(price.Type)) {
        const bool tickets = TicketsCover(price);
        currentSkinBtn = tickets ? buySkinWithTicketBtn : buySkinWithADBtn;
        if (tickets) priceText(ticketPriceTxt);
    } else {
        // A price type that is not handled above has no button here. The return below then leaves
        // the buttons hidden and the guided visit at its step.
        currentSkinBtn = nullptr;
    }
    if (!currentSkinBtn) return;
    // Rebuilding has hidden every button, so for a skin that is already worn skipping this leaves
    // none shown.
    if (!IsOwned(pack) || !IsWorn(pack)) Buttons({currentSkinBtn});
    if (cashButtonHighlighter && price.Type == PurchaseType::Cash)
        cashButtonHighlighter->ShowPrice(RevenueType::moneycurrency, CosmeticPurchase::Amount(price));
    if (gemButtonHighlighter && price.Type == PurchaseType::Gem)
        gemButtonHighlighter->ShowPrice(RevenueType::gemcurrency, CosmeticPurchase::Amount(price));
    // Only now is there a button for the pick, which NextStep needs to attach itself to.
    if (_step == 1) NextStep();
}

// Null when there is no manager or nothing has been picked. Sharing the pack keeps it alive for
// the caller, even through an advert.
std::shared_ptr<SkinPack> LockerroomPopup::Picked() const {
    const Ref<LockerRoomManager> manager = Manager();
    return manager ? manager->selectedSkinItemLocker : nullptr;
}

// Decides only between advert and direct purchase. An advert or ticket price of 3 with 2 tickets
// in hand plays an advert; with 3 tickets, or for any other price type, buySkin goes ahead at
// once.
void LockerroomPopup::BuySkinBtnClick() {
    const std::shared_ptr<SkinPack> pack = Picked();
    if (_decided || !pack || IsOwned(*pack)) return;
    const PurchaseData& price = pack->purchaseData;
    if ((price.Type == PurchaseType::Ad || price.Type == PurchaseType::Ticket) && !TicketsCover(price)) {
        // Set before the advert starts, so that a second press cannot ask for another. Success
        // leaves it set, as buySkin closes the window; failure clears it, so the player can try
        // again.
        _decided = true;
        const std::string placement =
            fmt::format("{}__{}", Self().name, NameOf(CurrentOffice().officeInitData->officeName));
        // The advert pays for the skin even if the window has gone meanwhile.
        AdsController::ShowRewardVideo(
            [window = Ref<LockerroomPopup>(*this), pack] {
                // While the window exists, buySkin also closes it. Once it has gone, the captured
                // pack goes straight to the manager.
                if (window) return window->buySkin();
                if (const Ref<LockerRoomManager> manager = Manager()) manager->BuySkin(*pack);
            },
            [window = Ref<LockerroomPopup>(*this)] {
                if (window) window->_decided = false;
                Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
            },
            placement);
        return;
    }
    buySkin();
}

// Checks only cash and gems, where an exact balance is enough: 200 buys a skin for 200, while 199
// makes the button's highlighter react and leaves the window open for another pick. Tickets are
// not checked, because BuySkinBtnClick has already found them sufficient or had an advert watched.
void LockerroomPopup::buySkin() {
    const std::shared_ptr<SkinPack> pack = Picked();
    if (!pack) return;
    const int price = CosmeticPurchase::Amount(pack->purchaseData);
    if (pack->purchaseData.Type == PurchaseType::Cash && price > Balance::GetCash()) {
        _decided = false;
        return cashButtonHighlighter->buttonClicked("Cash");
    }
    if (pack->purchaseData.Type == PurchaseType::Gem && price > Balance::GetGem()) {
        _decided = false;
        return gemButtonHighlighter->buttonClicked("Gem");
    }
    // Set before the purchase, so that a pick or press arriving during it is ignored.
    _decided = true;
    Manager()->BuySkin(*pack);
    ClosePopup();
}

// Expects a skin that the player owns: SelectPack offers this button for no other.
void LockerroomPopup::ChangeSkin() {
    const std::shared_ptr<SkinPack> pack = Picked();
    if (_decided || !pack) return;
    _decided = true;
    Manager()->ChangeSkin(pack->type, *pack);
    ClosePopup();
}

// `_decided` is set on a plain close too, so taps do nothing while the panel shrinks.
void LockerroomPopup::ClosePopup() {
    _decided = true;
    ShrinkPanel();
}

// The player is released here and not in ClosePopup, so that a close that does not go through
// ClosePopup releases him as well.
void LockerroomPopup::OnClose() {
    WindowWithResult::OnClose();
    ReturnPlayer();
}

// Undoes what ShowSkinZone did on the way in. It is also called when no window came up, so it
// needs none, and each part of the office is tested before use.
void LockerroomPopup::ReturnPlayer() {
    OfficeModel& office = CurrentOffice();
    if (office.skinRoomCam) office.skinRoomCam->Hide();
    if (office.lockerRoomManager && office.lockerRoomManager->skinObjects)
        office.lockerRoomManager->skinObjects->Reset();
    if (office.mainPanel) office.mainPanel->ShowBtns();
    if (office.player) {
        office.player->SwitchToManualMode();
        office.player->PlayerCanControll();
    }
}

void LockerroomPopup::SetSkinName(const std::string& entry) {
    skinNamePanel->Show();
    skinName->ChangeID(entry);
}

// The default names are indexed by the type's number, so their order must follow SkinType, and
// None has to leave first. A default is used when the manager does not find the worn skin.
void LockerroomPopup::GetActiveSkinName(SkinType type) {
    static constexpr const char* kDefaults[] = {"DefaultManager", "DefaultHelper", "DefaultWaiter", "DefaultMaide"};
    if (type == SkinType::None) return;
    const Ref<LockerRoomManager> manager = Manager();
    const auto worn = manager ? manager->Find(type, LockerRoomManager::CurrentSkin(type)) : nullptr;
    SetSkinName(worn ? worn->skinName : kDefaults[int(type)]);
}

// The hands are hidden in any case. The visit needs at least one manager cell, since that is the
// one it makes the player tap.
void LockerroomPopup::ChangeSkin_Mission() {
    hand->Hide();
    hand2->Hide();
    buyHand->Hide();
    if (!GetSkinIsOpen() || managerSkinList.empty()) return;
    _step = 0;
    HoldBack();
    hand2->Show();
    managerIcon->Get<Button>().onClickAuthored.Add(*this, &LockerroomPopup::ManagerTab_Mission);
}

// Leaves the manager tab alone, as step 0 waits for a tap on it. In step 1 the first manager cell
// is the only one that can be tapped; in the other steps none can. The button of the pick is not
// touched, so step 2 can be finished.
void LockerroomPopup::HoldBack() {
    closeBtn->interactable = false;
    helperIcon->Get<Button>().interactable = false;
    waiterIcon->Get<Button>().interactable = false;
    for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
        for (const Ref<LockerItem>& cell : Cells(type)) {
            cell->btn->interactable = _step == 1 && cell == managerSkinList.at(0);
        }
    }
}

// The handler stays attached to the tab, so the test keeps later taps from restarting the visit.
// The step changes before HoldBack, which reads it to open the first cell.
void LockerroomPopup::ManagerTab_Mission() {
    if (_step != 0) return;
    _step = 1;
    hand2->Hide();
    managerIcon->Get<Button>().interactable = false;
    HoldBack();
    // The step is tested again after the wait, because the cell may have been tapped by then and
    // the hand would come too late.
    After(kIntroductionStep, [this] {
        if (_step == 1) hand->Show();
    });
}

// Attaches to whichever button the pick brought up, so the visit works for any kind of price.
// HoldBack now closes the first cell too, which keeps the pick from changing under that button.
void LockerroomPopup::NextStep() {
    if (_step != 1 || !currentSkinBtn) return;
    _step = 2;
    HoldBack();
    hand->Hide();
    currentSkinBtn->onClickAuthored.Add(*this, &LockerroomPopup::PurchaseBtn_Mission);
    After(kIntroductionStep, [this] {
        if (_step == 2) buyHand->Show();
    });
}

// The step is set to -1 at once, so a further press on the same button stops at the test and the
// mission is ended only once.
void LockerroomPopup::PurchaseBtn_Mission() {
    if (_step != 2) return;
    _step = -1;
    buyHand->Hide();
    // Whatever came of the press, the introduction is over; if the cash fell short, the window stays open and must let
    // the player browse and leave.
    LetGo();
    EndMissionEvent::Raise(MissionID::GetSkin);
}

// A worn skin's cell stays off, just as CurrentPack would leave it.
void LockerroomPopup::LetGo() {
    closeBtn->interactable = true;
    for (const Ref<Object>& tab : {managerIcon, helperIcon, waiterIcon}) tab->Get<Button>().interactable = true;
    for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
        for (const Ref<LockerItem>& cell : Cells(type)) cell->btn->interactable = !IsWorn(*cell->Pack());
    }
}

Ref<LockerroomPopup> WindowHelper::ShowLockerRoomPopup(WindowShowType rule) {
    return Show<LockerroomPopup>(WindowType::LockerRoomPopUp, rule);
}

// Looked up once. If the office has no player by this frame, the zone ignores whoever enters.
void ShowSkinZone::OnFirstFrame() {
    player = CurrentOffice().player;
}

// Only the player's body counts. His controls are taken away before he is walked to the target; on
// arrival he returns to manual mode, but nothing here gives the controls back. ReturnPlayer does
// that.
void ShowSkinZone::OnTriggerEnter(Collider& body) {
    Log::Info("Entering Lockerroom");
    if (body.Self().tag != "Player" || !player) return;
    if (const Ref<Object> camera = CurrentOffice().skinRoomCam) camera->Show();
    player->PlayerCantControll();
    player->SwitchToAIMode();
    player->MovePlayerToTarget(targetPoint, [mover = player] { mover->SwitchToManualMode(); });
    StartRoutine(Open());
}

void ShowSkinZone::OnTriggerExit(Collider&) {
    Log::Info("Exiting Lockerroom");
}

// Opens after a fixed wait, whether or not the player has reached the target. The panel's buttons
// are hidden before the attempt, and ReturnPlayer shows them again if it fails.
Routine ShowSkinZone::Open() {
    co_await Seconds(kOpenDelay);
    if (const Ref<MainPanel> panel = CurrentOffice().mainPanel) panel->HideBtns();
    const Ref<LockerroomPopup> popup = WindowHelper::ShowLockerRoomPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
    // Another window was showing: the player must not be left without his controls and his view.
    if (!popup || !popup->IsShowing()) LockerroomPopup::ReturnPlayer();
}

} // namespace Quillmont
