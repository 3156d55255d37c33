#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// On a buy button's face: says "not enough" by flashing the button and pulsing the currency's bar.
class ButtonHighlighter final : public Component {
public:
    /// For "Cash" or "Gem"; with any other text only the button flashes. Ignored while it still flashes.
    void buttonClicked(std::string currencyType);

    Color highlightColor{1, 0, 0, 1};
    float animationDuration = 0.1f; ///< Seconds to swell, and again to shrink.
    float scaleFactor = 1.2f;

private:
    void OnDisabled() override { ComeToRest(); }
    Routine Flash(std::string currencyType);
    Routine Resize(float from, float to);
    void ComeToRest();

    Color normalButtonColor;
    Color _normalEdgeColor;
    Vec3 originalScale = kOne;
    bool animating = false;
};

} // namespace Quillmont
