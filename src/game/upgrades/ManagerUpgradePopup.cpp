/*
 * Fills the three rows of the player's upgrade window, two of which sell. A purchase comes back
 * through OnBought, which fills just the row that was bought, so the others keep what they show.
 */
#include "game/upgrades/ManagerUpgradePopup.h"

#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/missions/MissionCreator.h"

namespace Quillmont {

void ManagerUpgradePopup::FillUpgradeItem() {
    FillRow(kCapacity, true);
    FillRow(kSpeed, true);
    item[kProfit]->ShowNotForSale();
}

void ManagerUpgradePopup::FillRow(size_t row, bool initialTime) {
    using enum OfficeDataName;
    using enum ManagerUpgradeResult;
    // Indexed by row, so the order must match the Row enum. kProfit has no entry and must not be
    // passed to FillRow.
    static constexpr Sale kSales[] = {
        {kCapacity, ManagerCapacityLevel, "Upgrade Player Capacity__", CapacityWithAd, CapacityWithCurrency,
         CapacityWithTicket},
        {kSpeed, ManagerMoveSpeedLevel, "Upgrade Player Speed__", SpeedWithAd, SpeedWithCurrency, SpeedWithTicket},
    };
    const ManagerModel model = CurrentOffice().upgradeSystem->GetManagerModel();
    // Speed and capacity are models of different types, so both are reduced to their common
    // LevelOffer.
    const LevelOffer offer = row == kSpeed ? LevelOffer(model.Speed) : LevelOffer(model.Capacity);
    item[row]->ShowThemed(offer, ActionsFor(kSales[row]), initialTime);
}

void ManagerUpgradePopup::ClosePanel() {
    // The mission is ended from the callback given to ShrinkPanel and not directly here.
    ShrinkPanel([] { MissionCreator::Instance()->EndUnlockManagerMission(); });
}

void ManagerUpgradePopup::OnClose() {
    Popup::OnClose();
    Simulation::Schedule<EnablePlayerInput>();
}

void WindowHelper::ShowManagerUpgradeDialog(const std::string& title, const std::string& content,
                                            const ManagerUpgradePopup::OnResult& onResult, WindowShowType rule) {
    // The callback refers to the arguments by reference, so it must run before Show returns.
    Show<ManagerUpgradePopup>(WindowType::ManagerUpgrade, rule, [&](ManagerUpgradePopup& popup) {
        popup.FullFill(title, content, onResult);
        popup.FillUpgradeItem();
        ReportAdvertOffer("ManagerUpgradePopup");
    });
}

} // namespace Quillmont
