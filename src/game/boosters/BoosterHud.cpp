/*
 * Shows a running booster's remaining time on a badge, and a short banner at the fever mode
 * message. ShowImage has to come before a run's first SetTime, since it forgets the full length of
 * the run before.
 */
#include "game/boosters/BoosterHud.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/messages/BoosterMessages.h"

namespace Quillmont {
namespace {

constexpr float kBadgeGrowSeconds = 0.4f;
constexpr float kBannerDelay = 0.25f;
constexpr float kBannerSeconds = 2;
constexpr Vec3 kBannerPunch{0.2f, 0.2f, 0.2f};
constexpr float kBannerPunchSeconds = 0.75f;
constexpr int kBannerVibrato = 4;

} // namespace

void BoosterBadge::ShowImage() {
    _fullRing = 1;
    Tween::Scale(Self().Show().SetLocalScale(0), 1, kBadgeGrowSeconds).Ease(Ease::OutBack);
}

void BoosterBadge::SetTime(int seconds) {
    // The longest time since ShowImage counts as a full ring: after 60, a call with 30 fills half
    // of it, and an extension to 90 fills it again.
    _fullRing = std::max(_fullRing, seconds);
    ring->SetFill(float(seconds) / float(_fullRing));
    timeTxt->SetText(fmt::format("{} : {}", seconds / 60, seconds % 60));
}

void AnnouncementUI::OnEnabled() {
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { StartRoutine(Announce()); });
}

Routine AnnouncementUI::Announce() {
    co_await Seconds(kBannerDelay);
    Tween::PunchScale(textImg->Show(), kBannerPunch, kBannerPunchSeconds, kBannerVibrato);
    co_await Seconds(kBannerSeconds);
    textImg->Hide();
}

} // namespace Quillmont
