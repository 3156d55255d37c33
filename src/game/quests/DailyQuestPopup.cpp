/*
 * Runs the to-do list from the choice of a tab to the payout. A tab sorts its quests into pooled
 * rows, and free and advert claims meet in one path that marks the quest collected first, flies
 * icons next and pays last. The chest row is refreshed after a tab change and after a settled
 * claim, and opens a second window that claims and pays in the same order. In both, one flag says
 * that a payout is owed and another that it was made, so an early close settles the debt without
 * paying twice. The HUD badge listens to the quest service on its own.
 */
#include "game/quests/DailyQuestPopup.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/AdController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/quests/QuestManager.h"
#include "game/skins/Skins.h"
#include "game/sound/AudioManager.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

// Waited before each reward of a quest, whether or not it has icons to fly.
constexpr float kEntrySeconds = 0.3f;
constexpr float kLandingSeconds = 0.5f;
constexpr int kCashIcons = 8;
constexpr float kAdPunch = 1.2f;
constexpr float kAdPunchSeconds = 0.4f;
constexpr float kChestFillSeconds = 0.5f;
// From the tap to the payout. The launches in Flight have to fit inside it: three currencies leave
// at 0, 0.1 and 0.2 seconds.
constexpr float kChestPaySeconds = 1.5f;
constexpr float kChestStepSeconds = 0.1f;
constexpr float kRevealSeconds = 0.2f;

/// In the order cash, gems, tickets.
size_t IndexOf(RevenueType currency) {
    switch (currency) {
        case RevenueType::moneycurrency: return 0;
        case RevenueType::gemcurrency: return 1;
        // Every other currency takes the ticket slot, so a new one needs its own case here and a
        // place in each array that is indexed by this function.
        default: return 2;
    }
}

/// Shows the view of the reward's currency, with its amount. A reward that is no currency has none.
void ShowAmount(const RewardData& reward, const std::array<std::pair<Ref<Object>, Ref<Text>>, 3>& byCurrency) {
    const auto currency = CurrencyOf(reward.Type);
    if (!currency) return;
    const auto& [view, amount] = byCurrency[IndexOf(*currency)];
    view->Show();
    amount->SetText(UIExtension::GetNumber(float(reward.Amount)));
}

/// Cash always bursts into the same few notes; gems and tickets fly one for each.
void FlyIcons(CurrencyAnim& flyer, RevenueType currency, int amount, const Object& from) {
    constexpr const char* kIcons[] = {"cash", "gem", "ticket"};
    OfficeModel& office = CurrentOffice();
    // The order must match IndexOf, as must that of the icon names above.
    const std::array bars{office.cashPos, office.gemPos, office.ticketPos};
    flyer.icon = Sprite(kIcons[IndexOf(currency)]);
    flyer.ShowCurrencyAnim(currency == RevenueType::moneycurrency ? kCashIcons : amount, from, bars[IndexOf(currency)]);
}

void Report(const QuestDeffination& quest, PurchaseType paidWith) {
    AnalyticsController::TodoRewardEvent(NameOf(quest.ID), paidWith);
    FirebaseManager::LogEvent(fmt::format("Get_ToDoReward_{}{}", NameOf(quest.ID), NameOf(paidWith)));
    AudioManager::Vibrate();
}

} // namespace

// The row.

void QuestItemView::OnEnabled() {
    WhileEnabled(ADAvailableEvent::OnExecute(), &QuestItemView::ActiveAdButton);
    // Hidden half-way, by an ad break: the icons are gone, and the claim is settled now.
    if (_claiming) FinishClaim();
}

void QuestItemView::OnDisabled() {
    // The quest is shared with the service's list and can outlive the row, so it must not keep a
    // listener to a hidden one. The exchange also forgets the id, so it is not removed a second
    // time later.
    if (quest) quest->OnComplete.Remove(std::exchange(_onComplete, ListenerId::None));
}

void QuestItemView::ActiveAdButton(const ADAvailableEvent& news) {
    adButton->interactable = news.isADAvalable;
}

void QuestItemView::ShowCommon() {
    description->ChangeID(NameOf(quest->ID));
    iconImg->Self().SetActive(bool(quest->icon));
    if (quest->icon) iconImg->sprite = quest->icon;
}

// Fills the row for a quest that is not yet claimed. A pooled row still carries the look and
// listeners of its last quest, so what SetComplete hid is shown again and the buttons are wired
// anew.
void QuestItemView::Initialize(std::shared_ptr<QuestDeffination> shown, const ShapeStyle& sprite) {
    quest = std::move(shown);
    for (const auto& badge : {gemObj, cashObj, ticketObj}) badge->Hide();
    ShowCommon();
    progressBar->Show();
    completeImg->Hide();
    button->Show();
    for (const RewardData& reward : quest->RewardData) {
        ShowAmount(reward, {{{cashObj, cashtxt}, {gemObj, gemtxt}, {ticketObj, tickettxt}}});
    }
    UpdateQuestView();
    // The row shows the progress that the quest had when the window opened, until the goal is reached: then it can
    // be claimed at once.
    quest->OnComplete.Remove(_onComplete);
    _onComplete = quest->OnComplete.Add(*this, [this](QuestDeffination&) {
        UpdateQuestView();
        // The goal can be reached while the icons of an advert claim are flying; the button then
        // stays dead.
        claimButton->interactable = !_claiming;
    });
    claimButton->interactable = quest->IsDone();
    // Without this a reused row would run its handler once for each time it was filled.
    claimButton->RemoveAllListeners();
    claimButton->onClick.Add(*this, &QuestItemView::OnClaimButtonClick);
    adButton->RemoveAllListeners();
    adButton->onClick.Add(*this, &QuestItemView::OnClickADButton);
    adButton->interactable = AdsController::IsRewardAvailable();
    SetRewardClaimButtonIntractable(quest->rewardCollected);
    tile->shape = sprite;
    // Adverts are counted under the quest's id, so the progress towards a skip outlasts this row
    // and the window.
    adsIndex = PlayerprefManager::GetAdsShownIndex(quest->Id);
    SetAdAmount(false);
}

// Takes the pointer by value, so a row can be handed its own quest, as SetItemComplete does.
void QuestItemView::SetComplete(std::shared_ptr<QuestDeffination> shown) {
    quest = std::move(shown);
    // What it gave is in the purse.
    for (const auto& badge : {gemObj, cashObj, ticketObj}) badge->Hide();
    ShowCommon();
    progressBar->Hide();
    completeImg->Show();
    // Both buttons sit in this holder. Once it is hidden CheckIsDone returns early and no longer
    // switches them.
    button->Hide();
    bGField->color = claimColor;
}

void QuestItemView::UpdateQuestView() {
    // The lower bound of 1 only protects the division. At 3 of 10 the text is "3 / 10" and the
    // fill 0.3; at 12 of 10 the text stops at "10 / 10" while the fill is given 1.2.
    const int required = std::max(quest->RequiredAmount, 1);
    progressvalue->SetText(
        fmt::format("{} / {}", std::min(quest->CurrentAmount, quest->RequiredAmount), quest->RequiredAmount));
    fillImage->SetFill(float(quest->CurrentAmount) / float(required));
}

// Runs every frame and picks which of the two buttons shows. It goes by the fill that
// UpdateQuestView left, not by the quest's own count, and overrides what
// SetRewardClaimButtonIntractable chose for as long as the holder is visible.
void QuestItemView::CheckIsDone() {
    if (!quest || !button->IsActive()) return;
    const bool finished = fillImage->Fill() >= 1 || quest->rewardCollected;
    if (finished) progressvalue->SetText(LocalizationManager::GetTranslatedText("QuestCompleted"));
    adButton->Self().SetActive(!finished);
    claimButton->Self().SetActive(finished);
    bGField->color = finished ? claimColor : defaultColor;
}

// Changes visibility, not whether a button takes taps. A collected quest hides both buttons; an
// open one shows both until CheckIsDone picks one.
void QuestItemView::SetRewardClaimButtonIntractable(bool isCollected) {
    claimButton->Self().SetActive(!isCollected);
    adButton->Self().SetActive(!isCollected && !quest->IsDone());
}

void QuestItemView::SetAdAmount(bool punch) {
    adAmountTxt->SetText(fmt::format("{}/{}", adsIndex, quest->purchaseData.price));
    if (punch) Tween::PunchScale(adAmountTxt->Self(), Vec3(kAdPunch), kAdPunchSeconds, 1, 0);
}

void QuestItemView::OnClaimButtonClick() {
    // Only the free claim needs the goal; the advert path reaches Claim without this test.
    if (!quest->IsDone()) return;
    Claim(PurchaseType::Free);
}

void QuestItemView::OnClickADButton() {
    if (_claiming || quest->rewardCollected) return;
    // The answer comes after the advert, when the row may be gone or, being pooled, may show
    // another quest. The callback therefore keeps its own copy of the id and touches the row only
    // if the two still match.
    AdsController::ShowRewardVideo(
        [row = Ref<QuestItemView>(this), id = quest->Id] {
            AdController::SetTimer();
            if (row && row->quest && row->quest->Id == id) return row->MakeDecisionAfterAD();
            // The window went while the advert played: the advert still counts towards the skip.
            PlayerprefManager::SetAdsShownIndex(PlayerprefManager::GetAdsShownIndex(id) + 1, id);
        },
        [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = true; }, "Skip Mission");
}

void QuestItemView::MakeDecisionAfterAD() {
    if (_claiming || quest->rewardCollected) return;
    // Stored before the comparison, so the advert counts whichever way it goes. With a price of 3,
    // the first two adverts only move the counter and the third one claims.
    PlayerprefManager::SetAdsShownIndex(++adsIndex, quest->Id);
    if (quest->purchaseData.price <= float(adsIndex)) return OnClaimButtonAdsClick();
    SetAdAmount(true);
}

void QuestItemView::OnClaimButtonAdsClick() {
    Claim(PurchaseType::Ad);
}

void QuestItemView::Claim(PurchaseType paidWith) {
    const Ref<QuestManager> service = QuestManager::Instance();
    if (_claiming || quest->rewardCollected || !service) return;
    // The service reports success through rewardCollected, which is read back below. Nothing is
    // owed, logged or animated until that flag is set.
    service->CollectQuestReward(*quest);
    // Before the lists have started the service takes no claim.
    if (!quest->rewardCollected) return;
    // From here the reward is owed. The end of the routine, the next enabling of the row and the
    // closing of the window all settle it through PayOwed.
    _claiming = true;
    _paid = false;
    claimButton->interactable = false;
    adButton->interactable = false;
    Report(*quest, paidWith);
    StartRoutine(ClaimRoutine());
}

// For two currency rewards the icons leave at 0.3 and 0.6 seconds, and the payout follows at 1.1.
Routine QuestItemView::ClaimRoutine() {
    for (const RewardData& reward : quest->RewardData) {
        co_await Seconds(kEntrySeconds);
        if (const auto currency = CurrencyOf(reward.Type)) {
            FlyIcons(*daily->cAnim, *currency, reward.Amount, claimButton->Self());
        }
    }
    co_await Seconds(kLandingSeconds);
    FinishClaim();
}

void QuestItemView::PayOwed() {
    // The exchange marks the debt as paid and yields the old value, so a second caller, such as
    // FinishClaim after the window has already paid, stops here.
    if (!_claiming || std::exchange(_paid, true)) return;
    for (const RewardData& reward : quest->RewardData) {
        if (const auto currency = CurrencyOf(reward.Type)) TodoRewardPay(*currency).Pay(reward.Amount);
    }
}

void QuestItemView::FinishClaim() {
    // Has to come before the flag is cleared, since PayOwed does nothing for a row that is not
    // claiming.
    PayOwed();
    _claiming = false;
    daily->UpdateChestViewData();
    SetRewardClaimButtonIntractable(true);
    daily->SetItemComplete(*this);
}

// The chest row.

void QuestChestItem::Initialized(const QuestChestData& data, int currentxp, bool canGetChest,
                                 Ref<DailyQuestPopup> popup) {
    // Kept as a copy, because Open needs it at some later tap.
    _data = data;
    _popup = popup;
    chestIcon->sprite = data.smallIcon;
    const int required = std::max(data.xpRequirAmount, 1);
    // Experience beyond the requirement is cut off: 130 of 100 reads "100 / 100" with a full bar.
    // The bar glides from its present fill, not from zero.
    const int current = std::min(currentxp, data.xpRequirAmount);
    Tween::Value(*filler, filler->Fill(), float(current) / float(required), kChestFillSeconds,
                 [fill = filler](float share) { fill->SetFill(share); });
    progressTxt->SetText(fmt::format("{} / {}", current, data.xpRequirAmount));
    // This runs again after each settled claim; with the old listeners left in place, one tap
    // would call Open several times.
    chestBtn->RemoveAllListeners();
    chestBtn->interactable = canGetChest;
    anim->SetEnabled(canGetChest);
    blockerPanel->SetActive(canGetChest);
    if (canGetChest) chestBtn->onClick.Add(*this, &QuestChestItem::Open);
}

void QuestChestItem::Open() {
    chestBtn->interactable = false;
    if (_popup) _popup->ClosePanel();
    WindowHelper::ShowQuestChestRewardPopup(WindowShowType::OVER_CURRENT, *_data);
}

// The list.

void DailyQuestPopup::Initialized() {
    const bool inOffice2 = CurrentOffice().officeInitData->officeName == OfficeName::Office2;
    TabClick(inOffice2 ? 1 : 0);
}

void DailyQuestPopup::TabClick(int index) {
    const Ref<QuestManager> service = QuestManager::Instance();
    // The service is checked before the index is stored, so a call without one leaves the tab free
    // to be chosen later. The index starts at -1, which lets the first choice through.
    if (index < 0 || index >= kShownLists || index == _tabIndex || !service) return;
    _tabIndex = index;
    for (int tab = 0; tab < kShownLists; ++tab) tabImg[size_t(tab)]->SetActive(tab == index);
    // Must be set before the chest row is refreshed, as the service is asked for chest data
    // without being told which list.
    service->questListIndex = index;

    questList.clear();
    questCollectedList.clear();
    if (const QuestHolder* holder = service->GetQuestList(index)) {
        for (const std::shared_ptr<QuestDeffination>& quest : holder->quests) {
            (quest->rewardCollected ? questCollectedList : questList).push_back(quest);
        }
        // Finished quests move to the front and both groups keep their order: open A, done B, open
        // C, done D becomes B, D, A, C.
        std::ranges::stable_partition(questList, &QuestDeffination::IsDone);
    }
    // All rows are released first, because TakeRow reuses inactive ones. The order of the two
    // loops below then puts claimed quests last.
    for (const Ref<QuestItemView>& row : poolList) row->Self().Hide();
    for (const auto& quest : questList) TakeRow().Initialize(quest, SpriteOf(quest->difficultyType));
    for (const auto& quest : questCollectedList) TakeRow().SetComplete(quest);
    UpdateChestViewData();
}

void DailyQuestPopup::UpdateChestViewData() {
    const Ref<QuestManager> service = QuestManager::Instance();
    const QuestChestData* chest = service ? service->GetQuestChestData() : nullptr;
    // With three chests the row is shown while 0, 1 or 2 are opened, and goes at 3.
    const bool shown = chest && service->GetOpenedChestCount() < service->GetChestCount();
    questChestItem->Self().SetActive(shown);
    todoTasksObj->SetActive(shown);
    if (shown) {
        questChestItem->Initialized(*chest, service->GetCurrentXpFromCurrentChest(), service->CanGetChestReward(),
                                    this);
    }
}

void DailyQuestPopup::SetItemComplete(QuestItemView& row) {
    MoveLast(row);
    row.SetComplete(row.Quest());
}

void DailyQuestPopup::MoveLast(QuestItemView& row) {
    // Taken out and put back, for a child that is given the parent it has stays where it is.
    row.Self().SetParent(Self(), Keep::LocalPose);
    row.Self().SetParent(parent, Keep::LocalPose);
}

void DailyQuestPopup::ClosePanel() {
    ShrinkPanel();
    Simulation::Schedule<EnablePlayerInput>();
}

void DailyQuestPopup::OnClose() {
    // Comes before the base class closes the window. Rows with no claim under way ignore the call.
    for (const Ref<QuestItemView>& row : poolList) row->PayOwed();
    WindowWithResult::OnClose();
}

QuestItemView& DailyQuestPopup::TakeRow() {
    for (const Ref<QuestItemView>& row : poolList) {
        if (row->Self().IsActive()) continue;
        // Last in the list, as a new row would be: a claim may have moved it.
        MoveLast(*row);
        // The row is shown before the caller gives it a new quest. A claim that was cut off is
        // settled as the row is enabled, and that needs the old quest.
        return row->Self().Show().Get<QuestItemView>();
    }
    // Reached only when every pooled row is in use, so the pool grows to the longest list shown
    // and then stays that size.
    auto& row = Instantiate(questItem, parent).Get<QuestItemView>();
    row.daily = this;
    poolList.emplace_back(row);
    return row;
}

const ShapeStyle& DailyQuestPopup::SpriteOf(DifficultyType type) const {
    const auto found = std::ranges::find(diffBackImg, type, &DifficultySpriteData::type);
    // A rarity that is not in the table gets the first tile.
    return (found == diffBackImg.end() ? diffBackImg.front() : *found).sprite;
}

// The chest's window.

void QuestChestRewardPopup::FillPopup(const QuestChestData& chest) {
    hasSkin = false;
    for (const auto& row : {cash, gem, ticket, skinPanel}) row->Hide();
    // Copied, since the claim and the payout come long after this call.
    _chest = chest;
    if (LocalizationManager::HasText(chest.chestName)) title->ChangeID(chest.chestName);
    icon->sprite = chest.bigIcon;
    for (const Quillmont::ChestRewardData& reward : chest.ChestRewardData) {
        if (reward.Type == RewardType::Skin) {
            // ClaimClick reads this after the payout, to choose between showing the skin and
            // closing.
            hasSkin = true;
            skinImg->sprite = Sprite(reward.sp);
            skinPanel->Show();
            continue;
        }
        ShowAmount(reward, {{{cash, cashTxt}, {gem, gemTxt}, {ticket, ticketTxt}}});
    }
}

void QuestChestRewardPopup::OnCreated() {
    WindowWithResult::OnCreated();
    StartRoutine(Reveal());
}

void QuestChestRewardPopup::OnEnabled() {
    // Hidden while its icons flew: what was claimed is paid now.
    if (_claimed && !_paid) {
        PayOwed();
        ClosePopup();
    }
}

std::vector<Ref<Object>> QuestChestRewardPopup::ActiveRows() const {
    std::vector<Ref<Object>> rows;
    for (const auto& row : {cash, gem, ticket}) {
        if (row->IsActive()) rows.push_back(row);
    }
    return rows;
}

// The title starts to grow at 0.2 seconds, the icon at 0.4, the amounts at 0.6 and buyAnim at 0.8.
Routine QuestChestRewardPopup::Reveal() {
    // Listed once at the start, so FillPopup must have shown its rows by then.
    const std::vector<Ref<Object>> rows = ActiveRows();
    for (const auto& part : {titleAnim, iconAnim, buyAnim}) part->SetLocalScale(0);
    for (const auto& row : rows) row->SetLocalScale(0);
    // The skin grows only once the chest is claimed: until then it would cover the claim button.
    skinPanel->SetLocalScale(0);
    for (const auto& part : {titleAnim, iconAnim}) {
        co_await Seconds(kRevealSeconds);
        Tween::Scale(*part, 1, kRevealSeconds).Ease(Ease::OutBack);
    }
    co_await Seconds(kRevealSeconds);
    for (const auto& row : rows) Tween::Scale(*row, 1, kRevealSeconds).Ease(Ease::OutBack);
    co_await Seconds(kRevealSeconds);
    Tween::Scale(*buyAnim, 1, kRevealSeconds).Ease(Ease::OutBack);
}

void QuestChestRewardPopup::ClaimClick() {
    const Ref<QuestManager> service = QuestManager::Instance();
    if (_claimed || !service || !_chest) return;
    // Only the next chest of the shown list opens, once.
    const QuestChestData* next = service->GetQuestChestData();
    if (!next || next->chestName != _chest->chestName || !service->CanGetChestReward()) return;
    _claimed = true;
    claimBtn->interactable = false;
    // The flight and the payout read the copy in _chest, so they do not depend on this pointer
    // once the service has moved on.
    service->GetChestReward(*next);
    StartRoutine(Flight());
    // The payout goes by the clock; Flight does not signal its end.
    After(kChestPaySeconds, [this] {
        PayOwed();
        if (hasSkin) {
            StartRoutine(SkinReveal());
        } else {
            ClosePopup();
        }
    });
}

// Closes the window in every case. The skin is given only when the chest has one with an inventory
// item and the office has a locker room manager.
void QuestChestRewardPopup::ClaimSkinClick() {
    const Quillmont::ChestRewardData* reward = _chest ? _chest->GetSkinReward() : nullptr;
    const Ref<LockerRoomManager> lockers = CurrentOffice().lockerRoomManager;
    if (reward && reward->InventoryID && lockers) {
        Simulation::Schedule<PurchasedSkinEvent>().inventoryItem = reward->InventoryID;
        LockerRoomManager::BuyCustom(reward->InventoryID, {PurchaseType::Free, 0});
        lockers->ChangeSkin(SkinType::Manager, *reward->InventoryID);
    }
    ClosePopup();
}

Routine QuestChestRewardPopup::Flight() {
    for (const Quillmont::ChestRewardData& reward : _chest->ChestRewardData) {
        const auto currency = CurrencyOf(reward.Type);
        // A reward without a currency is passed over with no wait, so it does not delay the next
        // launch.
        if (!currency) continue;
        const std::array rows{cash, gem, ticket};
        FlyIcons(*cAnim, *currency, reward.Amount, *rows[IndexOf(*currency)]);
        co_await Seconds(kChestStepSeconds);
    }
}

// The chest icon shrinks at once and the amounts after 0.2 seconds; at 0.4 buyAnim shrinks while
// the skin grows in its place.
Routine QuestChestRewardPopup::SkinReveal() {
    Tween::Scale(*iconAnim, 0, kRevealSeconds);
    co_await Seconds(kRevealSeconds);
    for (const auto& row : ActiveRows()) Tween::Scale(*row, 0, kRevealSeconds);
    co_await Seconds(kRevealSeconds);
    Tween::Scale(*buyAnim, 0, kRevealSeconds);
    Tween::Scale(skinPanel->SetLocalScale(0), 1, kRevealSeconds).Ease(Ease::OutBack);
}

void QuestChestRewardPopup::PayOwed() {
    // A window closed without a claim owes nothing. After a claim the timer, an enabling and the
    // close may each come here, and the first one pays.
    if (!_claimed || std::exchange(_paid, true)) return;
    for (const Quillmont::ChestRewardData& reward : _chest->ChestRewardData) {
        if (const auto currency = CurrencyOf(reward.Type)) TodoChestPay(*currency, *_chest).Pay(reward.Amount);
    }
}

void QuestChestRewardPopup::OnClose() {
    PayOwed();
    WindowWithResult::OnClose();
}

// The HUD's badge.

void MissionButton::OnEnabled() {
    WhileEnabled(QuestManager::OnMissionDone(), &MissionButton::UpdateMissionNotification);
    // The event is heard only while the badge is enabled, so the present count is read here to
    // catch up.
    if (const Ref<QuestManager> service = QuestManager::Instance()) {
        UpdateMissionNotification(service->NumberOfCompletedMissions());
    }
}

void MissionButton::UpdateMissionNotification(int count) {
    notification_GO->SetActive(count > 0);
    notification_text->SetText(std::to_string(count));
}

Ref<DailyQuestPopup> WindowHelper::ShowDailyQuestPopup(WindowShowType rule) {
    return Show<DailyQuestPopup>(WindowType::DailyQuestPopup, rule, &DailyQuestPopup::Initialized, "OpenToDoPopUp");
}

void WindowHelper::ShowQuestChestRewardPopup(WindowShowType rule, const QuestChestData& questChest) {
    Show<QuestChestRewardPopup>(
        WindowType::QuestChestReward, rule,
        [&questChest](QuestChestRewardPopup& popup) { popup.FillPopup(questChest); }, "OpenToDoChest");
}

} // namespace Quillmont
