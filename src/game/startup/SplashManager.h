#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// One slide of the loading screen.
class SpriteAnimator final : public Component {
public:
    void StartTransform();

    float transferTime = 0; ///< Seconds that its narration takes to type.
    TextAlign alignmentOptions = TextAlign::Center;
    Ref<Animator> anim;
};

/// Tells the story, slide by slide, while the office loads.
class SplashManager final : public Component {
public:
    std::vector<Ref<SpriteAnimator>> slides;
    std::vector<std::string> narration; ///< One for each slide.
    Ref<Text> text;
    float generalWaitTime = 0; ///< Seconds that a slide stays once its narration is typed.
    bool ended = false;

private:
    void OnCreated() override { StartRoutine(PlaySlides()); }
    Routine PlaySlides();
};

} // namespace Quillmont
