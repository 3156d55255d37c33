// Small behaviours for the pieces of windows and the HUD.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// A tab with one look for when it is open and one for when it is not.
class TabButton final : public Component {
public:
    void Active() { Wear(activeTab, activeColor); }
    void Deactive() { Wear(deactiveTab, deactiveColor); }
    void BtnState(bool interactable) { btn->interactable = interactable; }

    Ref<Button> btn;
    Ref<Image> tabImg;
    Ref<Text> title;
    Sprite activeTab;
    Sprite deactiveTab;
    Color activeColor;
    Color deactiveColor;

private:
    void Wear(const Sprite& tab, Color titleColor);
};

/// Twinkles for as long as its object lives.
class StarsAnim final : public Component {
public:
    void Anim();

    Vec3 scl = kZero; ///< The punch; x and y are drawn anew each time.
    float minScl = 0.1f;
    float maxScl = 0.7f;
    float minDuration = 0.7f; ///< Seconds.
    float maxDuration = 1.5f;

private:
    void OnFirstFrame() override { Anim(); }
};

/// Shows a sequence of sprites once; the last one stays.
class UIAnimationSprite final : public Component {
public:
    Routine PlayAnimationOnce();

    Ref<Image> image;
    std::vector<Sprite> sprites;
    float frameRate = 56;
    float AnimDelay = 0; ///< Seconds.

private:
    void OnFirstFrame() override;
};

} // namespace Quillmont
