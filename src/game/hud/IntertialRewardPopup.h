#pragma once

#include "game/windows/WindowHelper.h"

namespace Corvex {
class MyButton;
}

namespace Quillmont {

class CurrencyAnim;

enum class IntertialRewardResult { Close, Open };

/// Announces the cash for an ad break. Claiming it is the only way out; if another window replaces it, it pays anyway.
class IntertialRewardPopup final : public WindowWithResult<IntertialRewardResult> {
public:
    /// A break may end, or a start may offer its unclaimed reward, once the day's play time is over and the game
    /// stands still: the card, its claim and its pay all run in real time.
    IntertialRewardPopup() { unscaledTime = true; }
    void FillPopup(int earnMoney);
    void Claim();

    Ref<Text> moneyTxt;
    Ref<MyButton> ShowAdBtn;
    Ref<CurrencyAnim> cAnim;

private:
    void OnClose() override;
    /// The card goes at once, and the window `delay` seconds later.
    void ClosePopup(float delay);
};

namespace WindowHelper {
void ShowInterstitialRewardPopup(int earnMoney, const IntertialRewardPopup::OnResult& onResult, WindowShowType rule);
}

} // namespace Quillmont
