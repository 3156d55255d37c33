/*
 * Pays out daily rewards and drives what shows them: the calendar, the three-day panel, their
 * window and the HUD's status. A view starts a grant, which promises the whole reward, then pays
 * it item by item in its own routine and calls the view back for the icons, the start and the end.
 * Only one grant runs at a time. The stored day moves on as soon as a grant has started, while the
 * calendar selects the new day only when the grant finishes.
 */
#include "game/day/DailyRewards.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/DayController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr int kDays = 30;
constexpr int kCashIcons = 20;
constexpr float kItemSeconds = 1;
constexpr float kSettleSeconds = 0.5f;
constexpr float kEarlyLeadSeconds = 0.5f;
constexpr float kLabelSeconds = 0.85f;
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kGreen = Color::Hex(0x55D344);
const std::string kLabel = "DailyRewards";

/// The balance that a reward item pays into, by its currency's name; none for a currency that is not paid here.
std::optional<RevenueType> PaidInto(const CurrencyExchangeItem& item) {
    if (!item.CurrenncyItem) return std::nullopt;
    const std::string& name = item.CurrenncyItem->Name;
    if (name == "Money") return RevenueType::moneycurrency;
    if (name == "Gem") return RevenueType::gemcurrency;
    if (name == "SkipIt") return RevenueType::skipitcurrency;
    // Start and Grant both pass over an item without a balance, so what is promised and what is
    // paid stay in step.
    return std::nullopt;
}

// One label for each currency, so that what Start promises, Grant pays and PayOwed settles is the
// same debt.
OwedPay Owed(RevenueType currency) {
    return {currency, kLabel};
}

void Paint(Text& text, Color color) {
    text.SetStyle(text.Style().Colored(color));
}

/// One reward line for each item, under `lines`.
void AddLines(const Template& line, const Ref<Object>& lines, const std::vector<DailyReward::Item>& items) {
    for (const DailyReward::Item& item : items) {
        Icon& shown = Instantiate(line, lines).Get<Icon>();
        shown.icon->sprite = item.icon;
        shown.amountText->SetText(UIExtension::GetNumber(float(item.amount.Amount)));
    }
}

/// Every grant moves the calendar on a day, from 30 back to 1, and keeps when.
void AdvanceDay() {
    PlayerprefManager::SetDate(Time::WallClock());
    const int next = PlayerprefManager::GetDays() + 1;
    PlayerprefManager::SetDays(next > kDays ? 1 : next);
}

/// The day's play time is over, and its reward not yet claimed.
bool RewardIsDue() {
    const Ref<DayController>& day = DayController::instance();
    return day && day->GetDayTimeData().IsPlayTimeFinished() && PlayerprefManager::HasClaimedDailyReward() != 1;
}

// Also true when there is no grant object, so a caller that got past this check can use the
// instance without testing it.
bool GrantRuns() {
    const Ref<DailyRewardsGrant>& grant = DailyRewardsGrant::Instance();
    return !grant || grant->IsRunning();
}

} // namespace

// The remaining-time label.

void ShowRemainingTime::OnEnabled() {
    // Ends the loop of an earlier enabling, so that no two loops write the same label.
    rTime.Stop();
    rTime = StartRoutine(Refresh());
}

Routine ShowRemainingTime::Refresh() {
    co_await NextFrame();
    while (true) {
        if (const Ref<DayController>& day = DayController::instance()) {
            const DayTimeData& played = day->GetDayTimeData();
            if (!played.IsPlayTimeFinished()) {
                timerText->SetText(DateTimeFromPhone::GetReadableTime(day->PlayTimeAllowed - played.PlayTimeCurrent));
                // changedToGreen remembers the colour, so the text is repainted only when the
                // state turns, while the time is written at each pass.
                if (std::exchange(changedToGreen, false)) Paint(*timerText, kWhite);
            } else if (!std::exchange(changedToGreen, true)) {
                Paint(*timerText, kGreen);
                timerText->SetText(LocalizationManager::GetTranslatedText("Ready"));
            }
        }
        co_await RealSeconds(kLabelSeconds);
    }
}

// A day.

void RewardSlot::initTile() {
    info = reward.Currency;
    AddLines(line, lines, info);
}

// What a grant pays from.

void DailyRewardView::FlyIcons(const DailyReward::Item& item) {
    const auto currency = PaidInto(item.amount);
    // Only the show is dropped here; Grant pays the item all the same.
    if (!currency || !cAnim) return;
    const Ref<Object> target = *currency == RevenueType::moneycurrency ? moneyTarget
                               : *currency == RevenueType::gemcurrency ? gemTarget
                                                                       : ticketTarget;
    if (!target) return;
    cAnim->icon = item.icon;
    // Cash flies as 20 icons whatever the sum, the other currencies as one icon for each unit: 3
    // gems make 3 icons.
    const int count = currency == RevenueType::moneycurrency ? kCashIcons : item.amount.Amount;
    cAnim->ShowCurrencyAnim(count, TodaysDay(), target);
}

void DailyRewardView::AskAdvert(int day) {
    if (_awaitsAdvert || GrantRuns()) return;
    // Bars a second request, and a ticket in the calendar, until one of the two callbacks clears
    // it.
    _awaitsAdvert = true;
    // The callbacks may run after the view is gone, so they hold a reference they can test instead
    // of relying on `this`.
    const Ref<DailyRewardView> self = this;
    AdsController::ShowRewardVideo(
        [self] {
            Simulation::Schedule<ADSuccessfulEvent>();
            if (!self) return;
            self->_awaitsAdvert = false;
            self->RewardAds();
        },
        [self] {
            if (self) self->_awaitsAdvert = false;
            Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
        },
        fmt::format("GetNextDailyReward {}_{}", day, NameOf(CurrentOffice().officeInitData->officeName)));
}

// The grant.

bool DailyRewardsGrant::Start(const DailyReward& reward, Ref<DailyRewardView> view, float lead) {
    if (_running) return false;
    _running = true;
    // The whole reward is promised before the first wait, so a grant cut short leaves its rest to
    // PayOwed. With cash paid and gems still to come, the gems are what remains owed.
    for (const DailyReward::Item& item : reward.Currency) {
        if (const auto currency = PaidInto(item.amount)) Owed(*currency).Promise(item.amount.Amount);
    }
    StartRoutine(Grant(reward, std::move(view), lead));
    return true;
}

// The reward is taken by value because the routine outlives the call that started it, and a slot
// may be given another reward meanwhile. The view may go too, so it is tested before each use, and
// the payments do not depend on it.
Routine DailyRewardsGrant::Grant(DailyReward reward, Ref<DailyRewardView> view, float lead) {
    if (lead > 0) co_await RealSeconds(lead);
    if (view) view->StartGrant();
    for (const DailyReward::Item& item : reward.Currency) {
        const auto currency = PaidInto(item.amount);
        if (!currency) continue;
        if (view) view->FlyIcons(item);
        // Each paid item waits its second before the balance changes. With a lead of 0.5 and two
        // items, they are paid after 1.5 and 2.5 seconds, and the grant ends after 3.
        co_await RealSeconds(kItemSeconds);
        Owed(*currency).Pay(item.amount.Amount);
    }
    co_await RealSeconds(kSettleSeconds);
    // Cleared first, so that the view and the event's listeners already find the grant over.
    _running = false;
    if (view) view->FinishGrant();
    Simulation::Schedule<ClaimDailyRewardEvent>();
}

void DailyRewardsGrant::PayOwed() {
    for (const RevenueType currency :
         {RevenueType::moneycurrency, RevenueType::gemcurrency, RevenueType::skipitcurrency}) {
        Owed(currency).PayAll();
    }
}

// The calendar.

void DailyRewardController::OnFirstFrame() {
    Init();
    SelectDay();
    ChangeClaimOrAdMode(CanClaim());
}

void DailyRewardController::Init() {
    slots.clear();
    // Only children that are slots count, and their order is the calendar's: the slot at position
    // 0 is day 1.
    for (Object* child : Self().Children()) {
        if (const Ref<RewardSlot> slot = child->Find<RewardSlot>()) slots.emplace_back(slot);
    }
}

void DailyRewardController::SelectDay() {
    // std::clamp needs an upper bound no lower than the lower one, so the calendar must have at
    // least one slot.
    index = std::clamp(PlayerprefManager::GetDays(), 1, int(slots.size()));
    for (size_t position = 0; position < slots.size(); ++position) {
        RewardSlot& slot = *slots[position];
        // On day 4, positions 0 to 2 are done and position 3 gets the border; on day 1 nothing is
        // done.
        const bool done = index > 1 && int(position) < index - 1;
        slot.button->interactable = !done;
        slot.redLine->SetActive(done);
        slot.border->SetActive(int(position) == index - 1);
    }
}

bool DailyRewardController::CanClaim() const {
    return RewardIsDue();
}

void DailyRewardController::ChangeClaimOrAdMode(bool claim) {
    // Until changedClaimMode is set the call goes through whatever claimMode holds, so the buttons
    // are set up once; after that only a change of mode touches them.
    if (std::exchange(changedClaimMode, true) && claim == claimMode) return;
    claimMode = claim;
    claimBtn->SetActive(claim);
    adsBtn->SetActive(!claim);
    showTime->Self().SetActive(!claim);
    if (!claim) tempBtn = adsBtn;
}

void DailyRewardController::ClaimReward() {
    const Ref<DailyRewardsGrant>& grant = DailyRewardsGrant::Instance();
    if (!CanClaim() || !grant || grant->IsRunning()) return;
    Simulation::Schedule<ClaimDailyRewardEvent>();
    grant->Start(Today().reward, this, 0);
    Today().redLine->Show();
    claimBtn->Hide();
    // From here CanClaim says no, and the window's own listener on the claim button takes the
    // press as a real claim and closes.
    PlayerprefManager::SetHasClaimedDailyReward(1);
    // Reported before AdvanceDay, or a claim on day 30 would be logged as day 1.
    AnalyticsController::DailyRewardEvent(PlayerprefManager::GetDays(), PurchaseType::Free);
    AdvanceDay();
}

void DailyRewardController::NextRewardByAds() {
    AskAdvert(index);
}

void DailyRewardController::RewardAds() {
    if (GrantRuns()) return;
    AnalyticsController::DailyRewardEvent(PlayerprefManager::GetDays(), PurchaseType::Ad);
    GrantEarly(kEarlyLeadSeconds);
}

void DailyRewardController::NextRewardByTicket() {
    // Every check that could refuse the grant comes before the ticket is taken, since nothing
    // below gives it back.
    if (_awaitsAdvert || GrantRuns() || Balance::GetTicket() <= 0) return;
    if (!Balance::DecreamentSkipIt(1, NameOf(RevenueType::skipitcurrency))) return;
    GrantEarly(kEarlyLeadSeconds);
}

void DailyRewardController::GrantEarly(float lead) {
    if (!DailyRewardsGrant::Instance()->Start(Today().reward, this, lead)) return;
    showTime->Self().Hide();
    if (tempBtn) tempBtn->Hide();
    Today().redLine->Show();
    // Moves only the stored day. `index` stays on the day being paid until FinishGrant selects
    // anew.
    AdvanceDay();
}

void DailyRewardController::StartGrant() {
    // The close button stays locked until FinishGrant, which opens it again after the last
    // payment.
    closeBtn->interactable = false;
}

void DailyRewardController::FinishGrant() {
    SelectDay();
    showTime->Self().SetActive(!claimMode);
    CheckTicket();
    closeBtn->interactable = true;
}

void DailyRewardController::CheckTicket(int) {
    // After a free claim the advert button stays as it is; otherwise the one that GrantEarly hid
    // comes back.
    if (claimMode) return;
    adsBtn->Show();
    tempBtn = adsBtn;
}

// The three-day panel.

void DailyRewardSlot::initTile(int day) {
    // The same slot can be laid out again for another day, so the lines of the earlier one must go
    // first.
    for (Object* old : lines->Children()) old->Hide();
    info = reward.Currency;
    AddLines(line, lines, info);
    dayText->SetText(fmt::format("Day{}", day));
}

void NewDailyRewardPopup::init() {
    index = std::clamp(PlayerprefManager::GetDays(), 1, kDays);
    // Yesterday and tomorrow, where the calendar has them.
    for (size_t position = 0; position < slots.size(); ++position) {
        DailyRewardSlot& slot = *slots[position];
        // The three positions stand for the day before, the day itself and the day after. On day 1
        // they give 0, 1 and 2, so the first slot is hidden; on day 30 the last would be 31 and is
        // hidden too.
        const int day = index - 1 + int(position);
        const bool shown = day >= 1 && day <= kDays && size_t(day) <= rewards.size();
        slot.Self().SetActive(shown);
        slot.redLine->SetActive(position == 0);
        if (!shown) continue;
        slot.reward = rewards[size_t(day - 1)];
        slot.initTile(day);
    }
}

bool NewDailyRewardPopup::CanClaim() const {
    return RewardIsDue();
}

void NewDailyRewardPopup::NextRewardByAds() {
    AskAdvert(index);
}

void NewDailyRewardPopup::RewardAds() {
    if (GrantRuns()) return;
    // The middle slot is the current day, as init lays them out. GrantRuns has just ruled out a
    // refusal, so the result is not looked at.
    DailyRewardsGrant::Instance()->Start(slots.at(1)->reward, this, kEarlyLeadSeconds);
    AnalyticsController::DailyRewardEvent(PlayerprefManager::GetDays(), PurchaseType::Ad);
    AdvanceDay();
}

// The window.

void DailyRewardsPopup::DisableCloseBtn() {
    CloseBtn->Hide();
}

void DailyRewardsPopup::AddListenerToClaimButton() {
    _claimClose = Listen(ClaimBtn->onClick, &DailyRewardsPopup::CloseBtnClicked);
    if (const Ref<DayController>& day = DayController::instance()) day->OnClaimedInThisSession();
}

void DailyRewardsPopup::CloseBtnClicked() {
    // A press that claimed nothing, as while another grant runs, leaves the day's only way to its reward open.
    if (PlayerprefManager::HasClaimedDailyReward() != 1) return;
    ClaimBtn->onClick.Remove(_claimClose);
    ClosePanel();
}

Ref<DailyRewardsPopup> WindowHelper::ShowDayilyRewardPopup(WindowShowType rule) {
    return Show<DailyRewardsPopup>(WindowType::DailyRewardsPopup, rule);
}

// The office's start.

void DailyRewardsManager::OnFirstFrame() {
    firstintraction = PlayerprefManager::GetFirstTime();
    if (firstintraction == "false") PlayerprefManager::SetDailyReward("true");
    const Ref<DailyRewardsGrant>& grant = DailyRewardsGrant::Instance();
    // A running grant is still working through its own promises, and settling them here would get
    // in its way.
    if (!grant || !grant->IsRunning()) DailyRewardsGrant::PayOwed();
}

// The HUD's status.

void DailyRewardsStatus::OnCreated() {
    if (const Ref<DayController>& day = DayController::instance())
        Listen(day->OnNewDay, &DailyRewardsStatus::StartNewDay);
}

void DailyRewardsStatus::OnEnabled() {
    WhileEnabled(ClaimDailyRewardEvent::OnExecute(), &DailyRewardsStatus::RefreshStatus);
    RefreshStatus();
}

void DailyRewardsStatus::OnUpdate() {
    const Ref<DayController>& day = DayController::instance();
    if (!day || !day->IsActive() || !day->GetDayTimeData().IsPlayTimeFinished()) return;
    ReadyToAchieve();
    // Switching itself off makes the announcement happen once for each finished day; StartNewDay
    // switches it on again.
    SetEnabled(false);
}

void DailyRewardsStatus::RefreshStatus() {
    if (!dayNumtxt) return;
    dayNumtxt->SetText(LocalizationManager::GetDynamicTxt(LocalizationManager::GetTranslatedText("DayNumber"),
                                                          fmt::format("XX{}", PlayerprefManager::GetDays())));
}

void DailyRewardsStatus::ReadyToAchieve() {
    if (PlayerprefManager::GetFirstTimeDailyTut() == "true") blocker->Show();
    Simulation::Schedule<OnDailyRewardActivatedEvent>();
    Paint(*timerText, kGreen);
    timerText->SetText(LocalizationManager::GetTranslatedText("Ready"));
    timerPill->Show();
}

void DailyRewardsStatus::StartNewDay() {
    timerText->SetText("");
    Paint(*timerText, kWhite);
    timerPill->Hide();
    // Enabling also runs OnEnabled, which writes the current day number.
    SetEnabled(true);
}

void DailyRewardsStatus::DailyRewardButton() {
    // While this flag holds, ReadyToAchieve has put up the blocker, so the press that opens the
    // window takes it down and ends the tutorial.
    if (PlayerprefManager::GetFirstTimeDailyTut() == "true") {
        blocker->Hide();
        DayController::ExitDayTimeTutorial();
    }
    AnalyticsController::SendEvent("OpenDailyRewardPopUp_ByDailyStatus");
    WindowHelper::ShowDayilyRewardPopup(WindowShowType::OVER_CURRENT);
}

} // namespace Quillmont
