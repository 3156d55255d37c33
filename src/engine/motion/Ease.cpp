/*
 * Maps a share of time to a share of the way by computing just the In form of each family and
 * mirroring it for the other two. That rests on the order of the enum, where each family takes
 * three values in a row, starting with In.
 */
#include "engine/motion/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr int kFormsPerFamily = 3;
constexpr float kBackOvershoot = 1.70158f; ///< Goes a tenth beyond the end.
constexpr float kElasticSwings = 3.25f;

/// A fall, then three hops, each a quarter as high as the one before.
float Bounce(float time) {
    constexpr float kFallsLong = 2.75f;
    const float falls = time * kFallsLong;
    const auto hop = [falls](float top, float halfWidth) {
        return 1 - halfWidth * halfWidth + (falls - top) * (falls - top);
    };
    // Neighbouring pieces meet at height 1: at falls = 1 both the fall and the first hop give 1.
    if (falls < 1) return hop(0, 1);
    if (falls < 2) return hop(1.5f, 0.5f);
    if (falls < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

float EaseIn(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::sin(t * kElasticSwings * 2 * kPi);
        case Ease::InBounce: return 1 - Bounce(1 - t);
        default: return t;
    }
}

} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1) return Clamp01(time);
    // InOutQuad is 5, so its form is 2 and its family 3, InQuad. Linear is 21, which gives form 0
    // and itself as family, and EaseIn hands its time back unchanged.
    const int form = int(ease) % kFormsPerFamily;
    const auto family = Ease(int(ease) - form);
    if (form == 0) return EaseIn(family, time);
    if (form == 1) return 1 - EaseIn(family, 1 - time);
    return time < 0.5f ? EaseIn(family, 2 * time) / 2 : 1 - EaseIn(family, 2 - 2 * time) / 2;
}

} // namespace Engine
