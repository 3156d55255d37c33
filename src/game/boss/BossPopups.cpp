#include "game/boss/BossPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boss/BossController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/localization/LocalizationComponents.h"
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
    Ref<Object> OfficeModel::*bar;
    void (*credit)(int amount, const std::string& label);
    const char* bossLabel;
};

constexpr Currency kCurrencies[] = {
    {RewardType::Cash, "cash", &OfficeModel::cashPos, Balance::IncreamentCash, "BossRewardCash"},
    {RewardType::Gem, "gem", &OfficeModel::gemPos, Balance::IncreamentGem, "BossRewardGem"},
    {RewardType::Ticket, "ticket", &OfficeModel::ticketPos, Balance::IncreamentSkipIt, "BossRewardSkipIt"},
};

/// Null for a reward that is no currency.
const Currency* CurrencyOf(RewardType type) {
    const auto found = std::ranges::find(kCurrencies, type, &Currency::type);
    return found == std::end(kCurrencies) ? nullptr : found;
}

} // namespace

void CEOPopup::OnCloseNaration() {
    if (!ShrinkPanel()) return;
    const int target = PlayerprefManager::GetBossTargetIndex();
    if (target == kBookZoneTarget) {
        Simulation::Schedule<MoveTowardStorageEvent>();
    } else {
        Simulation::Schedule<MoveTowardTargetEvent>().targetIndex = target;
    }
}

void GiftPopup::Claim() {
    if (std::exchange(_claimed, true)) return;
    AudioManager::Vibrate();
    StartRoutine(PayOut());
}

Routine GiftPopup::Give(RewardData reward, Ref<Object> source, std::string label) {
    const Currency& currency = *CurrencyOf(reward.Type);
    cAnim->icon = Sprite(currency.icon);
    cAnim->ShowCurrencyAnim(reward.Type == RewardType::Cash ? kCashIcons : reward.Amount, *source,
                            CurrentOffice().*currency.bar);
    co_await Seconds(kFlightSeconds);
    currency.credit(reward.Amount, label);
}

void StarterBossRewardPopup::Initialized(BossRewardType type) {
    const BossRewardData* data = CurrentOffice().bossRewardSo->GetData(type);
    if (!data) Raise("the boss has no reward {}", NameOf(type));
    _data = *data;
    description->ChangeID(data->description);
    for (const Row& row : items) row.object->Hide();
    for (size_t i = 0; i < data->rewardData.size(); ++i) {
        const Row& row = items.at(i);
        row.icon->sprite = Sprite(data->rewardData[i].sp);
        row.amount->SetText(fmt::format("+{}", data->rewardData[i].reward.Amount));
        row.object->Show();
    }
}

Routine StarterBossRewardPopup::PayOut() {
    Store::SetInt("StartTutorial", 1);
    for (size_t i = 0; i < _data.value().rewardData.size(); ++i) {
        const RewardData reward = _data->rewardData[i].reward;
        if (const Currency* currency = CurrencyOf(reward.Type)) {
            co_await Give(reward, items[i].icon->Self(), currency->bossLabel);
        }
        co_await Seconds(kPauseSeconds);
    }
    EndMission();
    handHint->Hide();
    co_await Seconds(kPauseSeconds);
    ShrinkPanel([] { Simulation::Schedule<StartTutorialEvent>(); });
}

void StarterBossRewardPopup::EndMission() const {
    switch (_data->type) {
        case BossRewardType::StartedReward:
            PlayerprefManager::SetFirstTime("false");
            Store::SetInt("first_interaction_of_the_game", 1);
            return EndMissionEvent::Raise(MissionID::GetStartReward);
        case BossRewardType::AfterDesk2Reward: return EndMissionEvent::Raise(MissionID::GetRewardAfterUnlockDesk2);
        case BossRewardType::AfterHrReward: return EndMissionEvent::Raise(MissionID::GetRewardAfterUnlockHr);
        case BossRewardType::JoyroomReward: return EndMissionEvent::Raise(MissionID::GetJoyroomReward);
        case BossRewardType::StartedRewardOffice2:
            Store::SetInt("GetStartRewardOffice2", 1);
            return EndMissionEvent::Raise(MissionID::GetStartRewardOff2);
        case BossRewardType::StartedRewardOffice3:
            Store::SetInt("GetStartRewardOffice3", 1);
            return EndMissionEvent::Raise(MissionID::GetStartRewardOff3);
    }
}

Routine FixedRewardPopup::PayOut() {
    co_await Give(_reward, claimBtn, _label);
    co_await Seconds(_lingerSeconds);
    ShrinkPanel([] { Simulation::Schedule<EnablePlayerInput>(); });
}

void WindowHelper::ShowBossPopup(WindowShowType rule) {
    Show<CEOPopup>(WindowType::BossPopup, rule);
}

void WindowHelper::ShowBossRewardPopup(WindowShowType rule, BossRewardType type) {
    Show<StarterBossRewardPopup>(WindowType::BossRewardPopup, rule,
                                 [type](StarterBossRewardPopup& popup) { popup.Initialized(type); });
}

} // namespace Quillmont
