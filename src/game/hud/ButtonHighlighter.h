#pragma once

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

/// On a buy button's face: says "not enough" by flashing the button and pulsing the currency's bar. Between flashes
/// it greys the button while its price is more than the balance; the button still answers a tap.
class ButtonHighlighter final : public Component {
public:
    /// A price of 0 is always payable.
    void ShowPrice(RevenueType currency, int64_t price);
    /// For "Cash" or "Gem"; with any other text only the button flashes. Ignored while it still flashes.
    void buttonClicked(std::string currencyType);

    Color highlightColor{1, 0, 0, 1};
    float animationDuration = 0.1f; ///< Seconds to swell, and again to shrink.
    float scaleFactor = 1.2f;

private:
    void OnDisabled() override { ComeToRest(); }
    void OnLateUpdate() override;
    Routine Flash(std::string currencyType);
    Routine Resize(float from, float to);
    void ComeToRest();

    Color normalButtonColor;
    Color _normalEdgeColor;
    Vec3 originalScale = kOne;
    bool animating = false;
    RevenueType _currency = RevenueType::moneycurrency;
    int64_t _price = 0;
};

} // namespace Quillmont
