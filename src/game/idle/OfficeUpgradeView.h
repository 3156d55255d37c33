#pragma once

#include <functional>
#include <string>

#include "game/Quillmont.h"
#include "game/kernel/MapRecords.h"
#include "packages/windows/MyButton.h"

namespace Engine {
class Text;
}

namespace Quillmont {

class ButtonHighlighter;

/// One building's idle-income step in a window: what it earns and holds, and the buttons that raise it for gems, a
/// ticket or an advert. The building window has one, and the passive income window one for each of its rows.
class OfficeUpgradeView final : public Component {
public:
    /// Shows the step, and the buttons that can leave it; only the mark at the last one.
    void SetUpgradeData();
    /// The ticket button while the player has that many, else the advert's.
    void CheckTicket(int count);
    /// "Cash", "Gems", "Ads" or "Tickets".
    void UpgradeButtonsOnClicked(const std::string& type);
    /// Raises the building's step, and tells the window.
    void UpgradingOffice();

    Ref<OfficeBuildingProperties> building;
    Ref<Text> capacityValue, addedValue, gemNum;
    Ref<MyButton> upgradeBtnWithCash, upgradeBtnWithGem, upgradeBtnWithAds, ticketBtn;
    Ref<Object> max;
    Ref<ButtonHighlighter> buttonHighlighter; ///< Says "not enough"; optional.
    bool highlightsCash = false;              ///< The passive income window also says so for cash.
    std::string labelStem;                    ///< Starts the analytics label of a payment.
    std::function<void()> onUpgraded;

private:
    OfficeUpgradeController& Ladder() const { return building->upgradeController; }
    std::string PaymentLabel() const;
};

} // namespace Quillmont
