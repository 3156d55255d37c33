/*
 * Plays the slides in order, each typing its narration while its animation runs, and sets `ended`
 * after the last, which LoadingPanel waits for before it completes its bar.
 */
#include "game/startup/SplashManager.h"

#include "engine/motion/Animator.h"
#include "engine/ui/UiTween.h"

namespace Quillmont {

void SpriteAnimator::StartTransform() {
    anim->SetTrigger("Play");
}

Routine SplashManager::PlaySlides() {
    for (size_t i = 0; i < slides.size(); ++i) {
        const Ref<SpriteAnimator> slide = slides[i];
        text->SetStyle(text->Style().Aligned(slide->alignmentOptions));
        UiTween::Type(*text, narration.at(i), slide->transferTime);
        slide->StartTransform();
        co_await Seconds(slide->transferTime + generalWaitTime);
    }
    // With no slides, this is reached without any wait.
    ended = true;
}

} // namespace Quillmont
