#pragma once

#include <string>
#include <vector>

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class OfficeUpgradeView;

/// One row of the passive income window: an office's waiting money, its step and the buttons that raise it.
class OfficePassiveIncomeUI final : public Component {
public:
    /// Loads the step of the row's building.
    void SetValue();
    void SetCurrentMoneyAmount();

    std::string officeName; ///< The building's map name.
    int officeIndex = 0;
    Ref<Text> officeTitle;
    Ref<Text> moneyAmount;
    Ref<OfficeUpgradeView> upgrade;
    Ref<Object> moneyInitPos; ///< Where its icons fly from.

private:
    void OnEnabled() override;
    Routine ShowMoney();
};

/// Every open office's idle money, to collect, and its step, to raise.
class PassiveIncomePopup final : public WindowWithResult<> {
public:
    /// Odd but long kept: the window grows to one and a half times its size. Its card stands in `panel` that much
    /// smaller, so that it ends at the size of every other window.
    static constexpr float kGrownScale = 1.5f;

    void InitData();
    void SetUpgradeData(int row);
    void TapToEarn(int row);

    /// Each raises its own building's step.
    std::vector<Ref<OfficePassiveIncomeUI>> officePassiveIncomeUIs;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> moneyTarget; ///< The cash bar, where there is one.
    // The card is as high as the rows that it shows.
    Ref<RectTransform> card;
    float emptyHeight = 0;
    float rowPitch = 0;

private:
    void OnCreated() override;
};

} // namespace Quillmont
