/*
 * Runs the boss's windows: what he says, where he then leads, and how his gifts are paid. A claim
 * is accepted once and starts a payout routine, whose progress is kept in members of the window,
 * so that a window hidden half-way goes on where it stopped. Listed rewards are first promised as
 * a whole and then paid line by line as their icons land, while a fixed reward goes straight to
 * the balance. Closing a window sends the message that starts the next step.
 */
#include "game/boss/BossPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boss/BossController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/joyroom/JoyRoomTutorial.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/MissionCreator.h"
#include "game/sound/AudioManager.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {
namespace {

constexpr int kCashIcons = 10;
constexpr float kFlightSeconds = 1;
constexpr float kPauseSeconds = 0.5f;

/// How one kind of reward is shown and paid.
struct Currency {
    RewardType type;
    const char* icon;
    // A pointer to member, because the bar belongs to whichever office is current when the icons
    // fly.
    Ref<Object> OfficeModel::*bar;
    RevenueType balance;
    const char* bossLabel;

    OwedPay BossPay() const { return {balance, bossLabel}; }
};

// Promise, payment and the settling of old debts all take their balance and label from the same
// row, so they stay in step. A kind without a row here counts as no currency.
constexpr Currency kCurrencies[] = {
    {RewardType::Cash, "cash", &OfficeModel::cashPos, RevenueType::moneycurrency, "BossRewardCash"},
    {RewardType::Gem, "gem", &OfficeModel::gemPos, RevenueType::gemcurrency, "BossRewardGem"},
    {RewardType::Ticket, "ticket", &OfficeModel::ticketPos, RevenueType::skipitcurrency, "BossRewardSkipIt"},
};

/// Null for a reward that is no currency.
const Currency* CurrencyOf(RewardType type) {
    const auto found = std::ranges::find(kCurrencies, type, &Currency::type);
    return found == std::end(kCurrencies) ? nullptr : found;
}

MissionID MissionOf(BossRewardType type) {
    using enum MissionID;
    // Indexed by the enum's own value, so the order must follow the declaration of BossRewardType,
    // and a new reward type needs its mission at the matching place.
    constexpr MissionID kByType[] = {GetStartReward,   GetRewardAfterUnlockDesk2, GetRewardAfterUnlockHr,
                                     GetJoyroomReward, GetStartRewardOff2,        GetStartRewardOff3};
    return kByType[size_t(type)];
}

} // namespace

void CEOPopup::OnCloseNaration() {
    // A call that ShrinkPanel turns down ends here, so it sends no second order to walk.
    if (!ShrinkPanel()) return;
    const int target = PlayerprefManager::GetBossTargetIndex();
    if (target == kBookZoneTarget) {
        Simulation::Schedule<MoveTowardStorageEvent>();
    } else {
        Simulation::Schedule<MoveTowardTargetEvent>().targetIndex = target;
    }
}

void CEOPopup::OnEnabled() {
    const bool toBookZone = PlayerprefManager::GetBossTargetIndex() == kBookZoneTarget;
    // There are only two texts, so every target other than the book zone is narrated as the joy
    // room. Indexing with the saved target itself could run past the array.
    words->ChangeID(narrations[toBookZone ? kBookZoneTarget : kJoyRoomTarget]);
}

void BossOnBoardPopUp::EndCommandGameFlow() {
    Self().Hide();
    EndMissionEvent::Raise(MissionID::ShopBtnShowing);
}

void BossOnBoardPopUp::BossOnBoardJoyRoom() {
    // Zero means that the walk was never started. Later calls only take the pointer away, and only
    // where the office has a joy room tutorial.
    if (PlayerprefManager::GetCommandIndex(kWalkedKey) != 0) {
        if (const Ref<JoyRoomTutorial> tutorial = Simulation::GetModel<Office1Model>().joyroomTutorial) {
            tutorial->ShowPointer(false);
        }
        return;
    }
    Simulation::Schedule<PlayerMoveTowardTargetEvent>().targetIndex = kJoyRoomWalkTarget;
    // Marked when the walk is scheduled, not on arrival, so a walk that is cut short is not
    // offered again.
    PlayerprefManager::SetCommandIndex(kWalkedKey, 1);
}

void GiftPopup::Claim() {
    // Sets the flag and reads its old value in one step, so a second tap leaves before anything is
    // stored or paid.
    if (std::exchange(_claimed, true)) return;
    AudioManager::Vibrate();
    // Has to precede PayOut: what the routine pays must have been promised before.
    StoreClaim();
    StartRoutine(PayOut());
}

void GiftPopup::OnEnabled() {
    // Before the claim, showing the window starts nothing. After it, the routine begins again from
    // the top and relies on the members to skip what is done.
    if (_claimed) StartRoutine(PayOut());
}

Routine GiftPopup::FlyIcons(RewardData reward, Ref<Object> source) {
    // There is no null check, so the reward must be a currency; RewardListPopup asks Pays first.
    // Cash flies ten icons whatever the sum, other kinds one for each unit: 3500 cash shows ten, 5
    // gems show five.
    const Currency& currency = *CurrencyOf(reward.Type);
    cAnim->icon = Sprite(currency.icon);
    cAnim->ShowCurrencyAnim(reward.Type == RewardType::Cash ? kCashIcons : reward.Amount, *source,
                            CurrentOffice().*currency.bar);
    co_await Seconds(kFlightSeconds);
}

const BossRewardData& RewardListPopup::ShowLines(BossRewardType type) {
    const BossRewardData* data = CurrentOffice().bossRewardSo->GetData(type);
    if (!data) Raise("the boss has no reward {}", NameOf(type));
    // The window keeps its own copy, and the later claim and payout work from that.
    _data = *data;
    // The window may have more rows than the reward has lines, so all are hidden before the needed
    // ones return. More lines than rows makes at() throw.
    for (const Row& row : items) row.object->Hide();
    for (size_t i = 0; i < data->rewardData.size(); ++i) {
        const Row& row = items.at(i);
        row.icon->sprite = Sprite(data->rewardData[i].sp);
        row.amount->SetText(fmt::format("+{}", data->rewardData[i].reward.Amount));
        row.object->Show();
    }
    return *data;
}

bool RewardListPopup::Pays(RewardType type) const {
    return CurrencyOf(type) != nullptr;
}

Routine RewardListPopup::PayOut() {
    // A line is counted right after its payment, with no wait between the two. If the window is
    // hidden while the icons of the second line fly, _linesPaid is still 1, so that line flies
    // again and is paid once. Lines that are only shown are counted too and take the same pause.
    while (_linesPaid < _data->rewardData.size()) {
        const RewardData reward = _data->rewardData[_linesPaid].reward;
        if (Pays(reward.Type)) {
            co_await FlyIcons(reward, items[_linesPaid].icon->Self());
            CurrencyOf(reward.Type)->BossPay().Pay(reward.Amount);
        }
        ++_linesPaid;
        co_await Seconds(kPauseSeconds);
    }
    // A rerun after the last line skips the loop and gets here again; the flag keeps the mission
    // from ending twice.
    if (!std::exchange(_missionEnded, true)) EndMissionEvent::Raise(MissionOf(_data->type));
    OnPaid();
    co_await Seconds(kPauseSeconds);
    ShrinkPanel([] { Simulation::Schedule<StartTutorialEvent>(); });
}

// All of it in the frame of the tap, so that a quit while the icons fly neither loses the reward nor offers it again.
void RewardListPopup::StoreClaim() const {
    // Throws if ShowLines has not filled the window before the claim.
    const BossRewardType type = _data.value().type;
    for (const BossRewardPopupData& line : _data->rewardData) {
        // Applies the same test as PayOut, so a line that is only shown, such as the gems of the
        // office welcome, is never promised.
        if (Pays(line.reward.Type)) CurrencyOf(line.reward.Type)->BossPay().Promise(line.reward.Amount);
    }
    // Secures the mission's end at the tap; PayOut raises the message about it only after the
    // icons have landed.
    MissionCreator::Instance()->SecureEnd(MissionOf(type));
    Store::SetInt("StartTutorial", 1);
    if (type == BossRewardType::StartedReward) {
        PlayerprefManager::SetFirstTime("false");
        Store::SetInt("first_interaction_of_the_game", 1);
    }
    if (type == BossRewardType::StartedRewardOffice2) Store::SetInt("GetStartRewardOffice2", 1);
    if (type == BossRewardType::StartedRewardOffice3) Store::SetInt("GetStartRewardOffice3", 1);
}

void RewardListPopup::PayWhatIsOwed() {
    for (const Currency& currency : kCurrencies) currency.BossPay().PayAll();
}

void StarterBossRewardPopup::Initialized(BossRewardType type) {
    description->ChangeID(ShowLines(type).description);
}

void Office2WelcomePopup::Initialized(BossRewardType type) {
    ShowLines(type);
    // The lines are shown for every type, but a type other than these two leaves the pictures as
    // they were set up.
    if (type != BossRewardType::StartedRewardOffice2 && type != BossRewardType::StartedRewardOffice3) return;
    const bool library = type == BossRewardType::StartedRewardOffice3;
    welcom->ChangeID(library ? ImageIDs::WelcomToOffice3 : ImageIDs::WelcomToOffice2);
    for (const Dressing& part : dressing) part.image->sprite = part.sprites[library ? 1 : 0];
}

Routine FixedRewardPopup::PayOut() {
    // The flag is set directly after the credit, so a rerun during the lingering only waits and
    // closes. A rerun during the flight repeats the icons, since nothing has been credited by
    // then.
    if (!_paid) {
        co_await FlyIcons(_reward, claimBtn);
        Balance::Increament(CurrencyOf(_reward.Type)->balance, _reward.Amount, _label);
        _paid = true;
    }
    co_await Seconds(_lingerSeconds);
    ShrinkPanel([] { Simulation::Schedule<EnablePlayerInput>(); });
}

void WindowHelper::ShowBossPopup(WindowShowType rule) {
    Show<CEOPopup>(WindowType::BossPopup, rule);
}

void WindowHelper::ShowNewOfficeWelcomePopup(WindowShowType rule, BossRewardType type) {
    Show<Office2WelcomePopup>(WindowType::Office2WelcomePopUp, rule,
                              [type](Office2WelcomePopup& popup) { popup.Initialized(type); });
}

void WindowHelper::ShowBossOnboardPopUp(WindowShowType rule) {
    Show<BossOnBoardPopUp>(WindowType::BossOnboardPopUp, rule);
}

void WindowHelper::ShowBossRewardPopup(WindowShowType rule, BossRewardType type) {
    Show<StarterBossRewardPopup>(WindowType::BossRewardPopup, rule,
                                 [type](StarterBossRewardPopup& popup) { popup.Initialized(type); });
}

} // namespace Quillmont
