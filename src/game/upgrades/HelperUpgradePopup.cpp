/*
 * Fills the rows of the helper window and, in the first office, runs the guided purchases on top
 * of them. Opening the window sets the office name and arms the tutorial, then the rows are
 * filled, then a delayed listener waits for a press. A purchase comes back through OnBought, which
 * refills its row and ends missions. Tutorial progress is a saved step number that FinishStep
 * advances, so it carries over from one opening to the next.
 */
#include "game/upgrades/HelperUpgradePopup.h"

#include "engine/ui/Canvas.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/player/PlayerMovementController.h"

namespace Quillmont {
namespace {

constexpr float kStopPlayerSeconds = 0.5f;
constexpr float kAwaitPressSeconds = 0.25f;
constexpr float kTutorialCloseSeconds = 0.6f;
// Level 1 means nobody is hired, so the number of helpers is the level less one: level 3 is two
// helpers and level 4 is three.
constexpr int kLevelOfTwoHelpers = 3;
constexpr int kLevelOfThreeHelpers = 4;

int Step() {
    return PlayerprefManager::GetCommandIndex(HelperUpgradePopup::kTutorialKey);
}

// Both must agree: the saved step alone does not start the lesson before its mission is current.
bool TutorsUpgrade() {
    return Step() == HelperUpgradePopup::kBeforeUpgrade &&
           MissionCreator::Instance()->IsCurrent(MissionID::FirstUpgradeHelper);
}

// Ends the mission and moves the saved step on by one, for example from kBeforeHire (0) to
// kBeforeUpgrade (1).
void FinishStep(MissionID mission) {
    EndMissionEvent::Raise(mission);
    PlayerprefManager::SetCommandIndex(HelperUpgradePopup::kTutorialKey, Step() + 1);
}

} // namespace

void HelperUpgradePopup::OnEnabled() {
    // Set before the rows are filled, because FillUpgradeItem and FillRow choose by it.
    officeName = CurrentOffice().officeInitData->officeName;
    After(kStopPlayerSeconds, [] { CurrentOffice().player->PlayerCantControll(); });
    if (officeName == OfficeName::Office1) HrTutorial();
}

void HelperUpgradePopup::OnDisabled() {
    // The player may be gone by the time the window is disabled.
    if (const auto player = CurrentOffice().player) player->PlayerCanControll();
}

void HelperUpgradePopup::OnClose() {
    Popup::OnClose();
    Simulation::Schedule<EnablePlayerInput>();
}

void HelperUpgradePopup::ClosePopup() {
    if (ShrinkPanel()) Simulation::Schedule<EnablePlayerInput>();
}

void HelperUpgradePopup::FillUpgradeItem() {
    const bool hires = officeName == OfficeName::Office1;
    item[kHire]->Self().SetActive(hires);
    if (hires) FillRow(kHire, true);
    FillRow(kSpeed, true);
    FillRow(kCapacity, true);
}

void HelperUpgradePopup::FillRow(size_t row, bool initialTime) {
    using enum OfficeDataName;
    using enum HelperUpgradeResult;
    // Indexed by row, so the entries must stay in the order of the Row enum.
    static constexpr Sale kSales[] = {
        {kHire, HelperHireLevel, "Hire Helper__", HireWithAd, HireWithCurrency, HireWithTicket},
        {kSpeed, HelperMoveSpeedLevel, "Upgrade Helper Speed__", SpeedWithAd, SpeedWithCurrency, SpeedWithTicket},
        {kCapacity, HelperCapacityLevel, "Upgrade Helper Capacity__", CapacityWithAd, CapacityWithCurrency,
         CapacityWithTicket},
    };
    const HelperModel model = CurrentOffice().upgradeSystem->GetHelperModel();
    const RowActions actions = ActionsFor(kSales[row]);
    // Returns before the lock below, since hiring must stay possible while nobody is hired.
    if (row == kHire) return item[row]->ShowPlain(model.Hr, actions);

    // The two models are different types, int and float, so both are cut down to the LevelOffer
    // they share.
    item[row]->ShowThemed(row == kSpeed ? LevelOffer(model.Speed) : LevelOffer(model.Capacity), actions, initialTime);
    const bool nobodyIsHired = DataManager::GetOfficeInt(int(officeName), HelperHireLevel) <= 1;
    if (nobodyIsHired) item[row]->SetButtonsInteractable(false);
}

// The branches exclude each other, so one purchase counts for one step. The purchase that moves
// the step from 1 to 2 does not also end the second upgrade mission.
void HelperUpgradePopup::OnBought(const Sale& sale) {
    FillRow(sale.row, false);
    if (officeName != OfficeName::Office1) return;
    if (sale.row == kHire) {
        EndHireMissions();
    } else if (TutorsUpgrade()) {
        // The tutorial listens to the cash buttons, but some levels are not sold for cash.
        ClickTargetBtn();
    } else if (Step() == kBeforeSecondUpgrade) {
        FinishStep(MissionID::SecendUpgradeHelper);
    }
}

// The first hire reaches level 2 and ends nothing here; its mission ends in ClickTargetBtn.
void HelperUpgradePopup::EndHireMissions() const {
    const int level = CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::HelperHireLevel);
    if (level == kLevelOfTwoHelpers) EndMissionEvent::Raise(MissionID::HireHelper2);
    if (level == kLevelOfThreeHelpers) EndMissionEvent::Raise(MissionID::HireHelper3);
}

// At most one lesson starts per opening, because they need different saved steps and ForceHire
// does not change the step itself.
void HelperUpgradePopup::HrTutorial() {
    if (Step() == kBeforeHire && MissionCreator::Instance()->IsCurrent(MissionID::HireHelper)) ForceHire();
    if (TutorsUpgrade()) UpgradeSpeedOrCapacity();
}

void HelperUpgradePopup::ForceHire() {
    tutorialPanel->Show();
    item[kHire]->Self().Add<Canvas>(CanvasSpace::Screen, kTutoredRowOrder);
    hand->Show();
    AwaitPress(kHire);
}

void HelperUpgradePopup::UpgradeSpeedOrCapacity() {
    // One who bought ahead of the mission may have left no cash button to press.
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    // A price of 0 means there is no cash offer. With both at 0 the step is finished without a
    // purchase and the window stays open.
    if (upgrades.GetPrice(OfficeDataName::HelperCapacityLevel) == 0 &&
        upgrades.GetPrice(OfficeDataName::HelperMoveSpeedLevel) == 0) {
        return FinishStep(MissionID::FirstUpgradeHelper);
    }
    AwaitPress(kCapacity);
    AwaitPress(kSpeed);
}

void HelperUpgradePopup::AwaitPress(Row row) {
    // Later, because filling the row, which is still to come, replaces the button's listeners.
    After(kAwaitPressSeconds, [this, row] { Listen(item[row]->price->button->onClick, [this] { ClickTargetBtn(); }); });
}

void HelperUpgradePopup::ClickTargetBtn() {
    // A cash purchase can arrive here twice, from the button's listener and from OnBought. Once
    // the first call has moved the step to 2, the second does nothing.
    if (Step() > kBeforeUpgrade) return;
    FinishStep(Step() == kBeforeHire ? MissionID::HireHelper : MissionID::FirstUpgradeHelper);
    CloseTutorial();
}

void HelperUpgradePopup::CloseTutorial() {
    tutorialPanel->Hide();
    hand->Hide();
    // The window stays up for another 0.6 seconds. A second press after the hire would find step 1
    // and end the upgrade mission too.
    for (const auto& row : item) row->price->deactivebtn();
    After(kTutorialCloseSeconds, [this] { ClosePopup(); });
}

void WindowHelper::ShowHelperUpgradeDialog(const std::string& title, const std::string& content,
                                           const HelperUpgradePopup::OnResult& onResult, WindowShowType rule) {
    // The callback holds references to the arguments, so it has to run before this function
    // returns.
    Show<HelperUpgradePopup>(WindowType::HelperUpgrade, rule, [&](HelperUpgradePopup& popup) {
        popup.FullFill(title, content, onResult);
        popup.FillUpgradeItem();
        ReportAdvertOffer("HelperUpgradePopup");
    });
}

} // namespace Quillmont
