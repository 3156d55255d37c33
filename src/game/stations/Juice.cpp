/*
 * Plays small tween effects: punches, shakes, and a spring when an object appears. A looping
 * rotation punch is repeated by the tween itself, while the other loops start a new tween each
 * time one completes.
 */
#include "game/stations/Juice.h"

#include "engine/motion/Tween.h"

namespace Quillmont {
namespace {

constexpr float kSpringSeconds = 0.3f;

} // namespace

void DoPunchJuciy::ShowAnim(bool isLoop) {
    _isLoop = isLoop;
    if (type == PunchType::Position) PunchPosition();
    if (type != PunchType::Rotation) return;
    if (isLoop) {
        Tween::PunchRotation(Self(), punch, duration, vibrato).Loops(Tween::kForever, LoopMode::Yoyo);
    } else {
        Tween::ShakeRotation(Self(), punch, duration, vibrato);
    }
}

void DoPunchJuciy::StopAnim() {
    Tween::KillAll(Self());
}

void DoPunchJuciy::PunchPosition() {
    Tween::PunchPosition(Self(), punch, duration, vibrato).OnComplete(*this, [this] {
        // The flag is read when the punch ends, so a later ShowAnim(false) also ends this chain.
        if (_isLoop) PunchPosition();
    });
}

void DoShakeJuciy::ShowAnim(bool isLoop) {
    _isLoop = isLoop;
    if (type != ShakeType::Rotation) return;
    Tween::ShakeRotation(Self(), strenght, duration, vibrato).OnComplete(*this, [this] {
        if (_isLoop) ShowAnim(true);
    });
}

void SpringUp::OnEnabled() {
    // The scale is set to zero first, so the tween starts from there. OutBack overshoots the rest
    // scale slightly before it settles.
    Tween::Scale(Self().SetLocalScale(0), _restScale, kSpringSeconds).Ease(Ease::OutBack);
}

} // namespace Quillmont
