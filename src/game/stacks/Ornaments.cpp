/*
 * Runs small timed effects on the component's own object or on a widget it refers to. Most of the
 * work is handed to tweens and routines; the spin alone is worked out frame by frame.
 */
#include "game/stacks/Ornaments.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {
namespace {

constexpr float kUntouchableSeconds = 2;
constexpr float kLyingSeconds = 60;
constexpr float kPulseSeconds = 1;

} // namespace

void Progress::OnFirstFrame() {
    // A bar that was authored hidden has its first frame only once it is in use.
    if (!_action) Hide();
}

void Progress::Show() {
    Self().Show();
    progressImg->SetFill(0);
}

void Progress::Hide() {
    Self().Hide();
    Tween::KillAll(*progressImg);
}

void Progress::SetProgress(float seconds, std::function<void()> afterShowAction) {
    // An empty action is swapped for one that does nothing, because a set _action also marks the
    // bar as in use, and OnFirstFrame hides a bar without one.
    _action = afterShowAction ? std::move(afterShowAction) : [] {};
    Show();
    Tween::KillAll(*progressImg);
    UiTween::Fill(*progressImg, 1, seconds).OnComplete(*this, [this] {
        // Hidden first, so that the action may start the bar again.
        Hide();
        // The member is cleared before the action is called, so an action that calls SetProgress
        // keeps the new one it stores.
        std::exchange(_action, nullptr)();
    });
}

Routine GameObjectDestroyed::Age() {
    co_await Seconds(kUntouchableSeconds);
    bCollider->SetEnabled(true);
    co_await Seconds(kLyingSeconds);
    // Reached 62 seconds after the first frame, as the two waits add up.
    ObjectStackJuicy::ShrinkAway(Self());
}

void Poster::OnFirstFrame() {
    UiTween::Type(*text, textMessage, float(textSpeed));
}

void Rotation_Juci::OnUpdate() {
    // The wrap keeps the angle between -360 and 360, so it does not lose precision as time goes
    // on.
    _angle = std::fmod(_angle - speed * Time::Delta(), 360.0f);
    Vec3 degrees = kZero;
    // The enum's order matches the indices of x, y and z.
    degrees[int(direction)] = _angle;
    Self().SetEuler(degrees);
}

void ScaleAnim::ShowAnim(const Vec3& endValue) {
    Tween::Scale(Self(), endValue, duration);
}

void ScaleAnimLoop::Anim() {
    Tween::PunchScale(Self(), scl, kPulseSeconds, 0, 0).OnComplete(*this, [this] { Anim(); });
}

} // namespace Quillmont
