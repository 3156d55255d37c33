#pragma once

#include "game/upgrades/UpgradeRowsPopup.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

NAMED_ENUM(HelperUpgradeResult, Close, HireWithAd, HireWithCurrency, HireWithTicket, SpeedWithAd, SpeedWithCurrency,
           SpeedWithTicket, CapacityWithAd, CapacityWithTicket, CapacityWithCurrency)

/// Sells hires, speed and capacity of the helpers. In the first office it also leads through the first hire and the
/// first upgrade.
class HelperUpgradePopup final : public UpgradeRowsPopup<HelperUpgradeResult> {
public:
    enum Row : size_t { kHire, kSpeed, kCapacity };
    /// How far the tutorial has come; stored under `kTutorialKey`.
    enum TutorialStep { kBeforeHire, kBeforeUpgrade, kBeforeSecondUpgrade, kTutorialOver };
    static constexpr const char* kTutorialKey = "UpHelperTutorial";
    /// Of the hire row while it stands out from the tutorial's overlay.
    static constexpr int kTutoredRowOrder = 12;

    void FillUpgradeItem();
    void ClosePanel() override { Close(); }
    void ClosePopup();

    Ref<Object> tutorialPanel;
    Ref<Object> hand;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClose() override;
    void OnBought(const Sale& sale) override;

    void FillRow(size_t row, bool initialTime);
    void EndHireMissions() const;

    void HrTutorial();
    void ForceHire();
    void UpgradeSpeedOrCapacity();
    void AwaitPress(Row row);
    void ClickTargetBtn();
    void CloseTutorial();

    OfficeName officeName = OfficeName::None;
};

namespace WindowHelper {
void ShowHelperUpgradeDialog(const std::string& title, const std::string& content,
                             const HelperUpgradePopup::OnResult& onResult, WindowShowType rule);
}

} // namespace Quillmont
