// What the messages that act do by themselves.
#include "engine/motion/Tween.h"
#include "engine/platform/Store.h"
#include "engine/scene/Template.h"
#include "game/boss/BossPopups.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr float kControlDelay = 0.2f;
constexpr float kMissionEndDelay = 0.1f;
constexpr float kConfettiSeconds = 2;
constexpr float kPopUpSeconds = 0.7f;

void ThrowConfetti(const Vec3& position) {
    Object& confetti = Instantiate(Templates::Get("ConfettiParticle"), position, kNoRotation);
    Tween::Sequence().AppendInterval(kConfettiSeconds).AppendCallback([spent = Ref<Object>(confetti)] {
        Destroy(spent);
    });
}

void PopUp(Object& item) {
    const Vec3 fullScale = item.LocalScale();
    Tween::Scale(item.SetLocalScale(0), fullScale, kPopUpSeconds).Ease(Ease::OutBounce).OnComplete([] {
        Simulation::Schedule<EndOfUnlockedAnimationEvent>();
    });
}

void ReportPurchase(const PlayerInventoryItem& item) {
    const CurrencyExchangeItem& price = item.Price.value();
    AnalyticsController::ItemSpent("inventory", item.Id, price.CurrenncyItem->Id, float(price.Amount));
    FirebaseManager::LogEvent(fmt::format("inventory{}{}{}", item.Id, price.CurrenncyItem->Id, price.Amount));
}

} // namespace

void PlayMessageSound(const AudioClip& clip) {
    AudioManager::PlaySoundEffect(clip);
}

void PlayerSpawn::Execute() {
    Simulation::Schedule<EnablePlayerInput>(kControlDelay);
}

void EnablePlayerInput::Execute() {
    const Ref<PlayerMovementController> player = CurrentOffice().player;
    if (!player) return;
    player->PlayerCanControll();
    player->SwitchToManualMode();
}

void DisablePlayerInput::Execute() {
    if (const auto player = CurrentOffice().player) player->canControllByUser = false;
}

void UnlockNewItem::Execute() {
    AudioManager::PlaySoundEffect(AudioType::Unlock);
    ThrowConfetti(position);
    if (itemUnlocked) {
        itemUnlocked->Show();
        if (hasUnlockAnimation) PopUp(*itemUnlocked);
    }
    ReportPurchase(*item);
}

void EndMissionEvent::Raise(MissionID mission) {
    if (const Ref<MissionCreator> missions = MissionCreator::Instance()) missions->SecureEnd(mission);
    Simulation::Schedule<EndMissionEvent>(kMissionEndDelay).ID = mission;
}

void OpenCeoPopupEvent::Execute() {
    WindowHelper::ShowBossPopup(WindowShowType::OVER_CURRENT);
}

void UnlockNextOffice::Execute() {
    if (const auto next = OfficeManager::Load().GetNextOffice()) DataManager::SetInitOffice(next->officeData);
}

void OpenNextOffice::Execute() {
    Store::SetInt("OpenNextOffice", 1);
}

void UnlockJoyRoomPartOneEvent::Execute() {
    constexpr std::string_view kEventName = "Unlock_JoyRoom";
    AnalyticsController::SendEvent(kEventName);
    FirebaseManager::LogEvent(kEventName);
}

void ChangeHelperSkinEvent::Execute() {
    AudioManager::PlaySoundEffect(AudioType::Upgrade);
}

void AdsRemoveEvent::Execute() {
    AdsController::RemoveAds(true);
}

} // namespace Quillmont
