/*
 * Swaps a tab's look, keeps a star punching, and steps an image through its sprites after a delay.
 */
#include "game/hud/UiAnimations.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"

namespace Quillmont {

void TabButton::Wear(const Sprite& tab, Color titleColor) {
    tabImg->sprite = tab;
    title->color = titleColor;
}

void StarsAnim::Anim() {
    scl.x = scl.y = Random::Range(minScl, maxScl);
    // The end of each punch calls `Anim` again, which draws a new size and duration.
    Tween::PunchScale(Self(), scl, Random::Range(minDuration, maxDuration), 0).OnComplete(*this, [this] { Anim(); });
}

void UIAnimationSprite::OnFirstFrame() {
    After(AnimDelay, [this] { StartRoutine(PlayAnimationOnce()); });
}

Routine UIAnimationSprite::PlayAnimationOnce() {
    for (size_t i = 0; i < sprites.size(); ++i) {
        image->sprite = sprites[i];
        // At the default rate of 56 each sprite stays for about 0.018 seconds; the rate must be
        // above zero.
        co_await Seconds(1 / frameRate);
    }
}

} // namespace Quillmont
