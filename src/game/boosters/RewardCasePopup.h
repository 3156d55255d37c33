// The window that the suitcase opens.
#pragma once

#include "game/Quillmont.h"
#include "game/kernel/OwedPay.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

class CurrencyAnim;

/// Shows a suitcase's cash, and pays it.
class SuitcaseReward final : public Component {
public:
    void ShowReward(int amount);
    /// Lets the cash fly to its bar, and pays it as it lands.
    void ShowAnim(int amount);

    static OwedPay Owed() { return {RevenueType::moneycurrency, "Suitcase"}; }

    Ref<Text> txt;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> initPos;

private:
    void OnEnabled() override;
};

/// Lets the player claim a suitcase, once, and then closes.
class RewardCasePopup final : public WindowWithResult<> {
public:
    void Claim();
    void ClosePanel() override;

    Ref<SuitcaseReward> reward;
    int amount = 0; ///< Cash.

private:
    void OnFirstFrame() override;

    bool _claimed = false;
};

} // namespace Quillmont
