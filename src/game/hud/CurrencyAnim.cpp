/*
 * Bursts a number of icons from one point and sends each to a target. CurrencyAnim creates and
 * scatters them; from then on each icon's Cash component times its own flight and destroys the
 * icon on arrival.
 */
#include "game/hud/CurrencyAnim.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

namespace Quillmont {
namespace {

constexpr float kIconSize = 56;
constexpr float kScatterSeconds = 0.3f;
constexpr float kShrunkScale = 0.75f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;

} // namespace

void Cash::OnFirstFrame() {
    After(kLingerSeconds, [this] { Fly(); });
}

void Cash::Fly() {
    // The target's position is read at take-off, not when the burst began.
    Tween::Move(Self(), target->Position(), kFlightSeconds).OnComplete([this] { Self().Destroy(); });
}

void CurrencyAnim::ShowCurrencyAnim(int num, const Object& initPos, Ref<Object> target) {
    count = num;
    for (int i = 0; i < num; ++i) {
        Image& image = AddImage(parent, "icon", Place::Sized(kIconSize, kIconSize), icon);
        // Icons crossing the screen must not swallow taps.
        image.blocksPointer = false;
        Object& flier = image.Self().SetPosition(initPos.Position());
        flier.Add<Cash>().target = target;
        const Vec3 scatter{Random::Range(minDistance.x, maxDistance.x), Random::Range(minDistance.y, maxDistance.y), 0};
        // The scatter ends at 0.3 s and the shrinking at about 0.8 s, while the flight starts at
        // about 0.5 s, so an icon still shrinks as it flies.
        Tween::Move(flier, flier.Position() + scatter, kScatterSeconds).OnComplete([&flier] {
            Tween::Scale(flier, kShrunkScale, kShrinkSeconds);
        });
    }
}

} // namespace Quillmont
