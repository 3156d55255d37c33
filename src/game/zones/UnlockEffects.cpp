// What a purchase's message does by itself.
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/sound/AudioManager.h"
#include "game/zones/Confetti.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr float kConfettiSeconds = 2;
constexpr float kPopUpSeconds = 0.7f;

void PopUp(Object& item) {
    // The full scale is read before the object is set to zero, or the tween would have zero as its
    // goal.
    const Vec3 fullScale = item.LocalScale();
    Tween::Scale(item.SetLocalScale(0), fullScale, kPopUpSeconds).Ease(Ease::OutBounce).OnComplete([] {
        Simulation::Schedule<EndOfUnlockedAnimationEvent>();
    });
}

void ReportPurchase(const PlayerInventoryItem& item) {
    const CurrencyExchangeItem& price = item.Price.value();
    AnalyticsController::ItemSpent("inventory", item.Id, price.CurrenncyItem->Id, float(price.Amount));
    // The parts are joined without separators: item "desk" for 50 of "gems" is logged as
    // "inventorydeskgems50".
    FirebaseManager::LogEvent(fmt::format("inventory{}{}{}", item.Id, price.CurrenncyItem->Id, price.Amount));
}

} // namespace

void ThrowConfetti(const Vec3& position) {
    Object& confetti = Instantiate(Templates::Get("ConfettiParticle"), position, kNoRotation);
    // The sequence does nothing but wait two seconds and destroy the copy, which nobody else holds
    // on to.
    Tween::Sequence().AppendInterval(kConfettiSeconds).AppendCallback([spent = Ref<Object>(confetti)] {
        Destroy(spent);
    });
}

void UnlockNewItem::Execute() {
    AudioManager::PlaySoundEffect(AudioType::Unlock);
    ThrowConfetti(position);
    // Zones that create nothing leave this null. The sound, the confetti and the report still take
    // place.
    if (itemUnlocked) {
        // An object created hidden becomes visible here, before its pop-up starts.
        itemUnlocked->Show();
        if (hasUnlockAnimation) PopUp(*itemUnlocked);
    }
    ReportPurchase(*item);
}

} // namespace Quillmont
