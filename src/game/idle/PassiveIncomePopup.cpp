/*
 * Lists the open offices with their waiting money and lets the player collect it or raise a step.
 * `InitData` ties each row to a building of the `PassiveIncomeController` through the row's
 * `officeIndex`, which need not equal its place in the list. From then on each row polls its money
 * once a second. Collecting empties the controller, the row and any matching map button before the
 * credit is asked for, and the controller, not the window, pays it.
 */
#include "game/idle/PassiveIncomePopup.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyAnim.h"
#include "game/idle/OfficeUpgradeView.h"
#include "game/idle/PassiveIncomeController.h"
#include "game/localization/LocalizationManager.h"
#include "game/map/Idlemoney.h"
#include "game/map/MilestoneController.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {
namespace {

constexpr int kFlyingIcons = 5;
constexpr float kRefreshSeconds = 1;

std::string Dollars(int amount) {
    return fmt::format("$ {}", amount);
}

/// The office's button on the map, where the window is opened there, counts on by itself from what it had seen.
template <class Act>
void ForMapButtons(int office, const Act& act) {
    // Buttons are matched by office, so where none is found `act` is simply not called.
    for (const Ref<Idlemoney>& button : Scenes::FindAll<Idlemoney>()) {
        if (button->officeIndex == office) act(*button);
    }
}

} // namespace

void OfficePassiveIncomeUI::OnEnabled() {
    StartRoutine(ShowMoney());
}

void OfficePassiveIncomeUI::SetValue() {
    // Needs both the building and `officeName`, which `InitData` sets first.
    upgrade->building->upgradeController.SetValue(officeName);
}

void OfficePassiveIncomeUI::SetCurrentMoneyAmount() {
    const Ref<PassiveIncomeController> income = PassiveIncomeController::Instance();
    // Without a controller the row shows "$ 0".
    moneyAmount->SetText(Dollars(income ? income->Money(officeIndex) : 0));
}

Routine OfficePassiveIncomeUI::ShowMoney() {
    while (true) {
        SetCurrentMoneyAmount();
        co_await Seconds(kRefreshSeconds);
    }
}

void PassiveIncomePopup::OnCreated() {
    // Set ahead of the base's `OnCreated`, so that the larger scale is already in place when that
    // runs.
    grownScale = kGrownScale;
    WindowWithResult::OnCreated();
    // On the map the icons fly to the company's revenue, which they add to.
    if (const Ref<MilestoneController> panel = MilestoneController::Instance()) moneyTarget = panel->cashtarget;
    InitData();
}

void PassiveIncomePopup::InitData() {
    const Ref<PassiveIncomeController> income = PassiveIncomeController::Instance();
    if (!income) return;
    int shown = 0;
    for (int row = 0; row < int(officePassiveIncomeUIs.size()); ++row) {
        OfficePassiveIncomeUI& ui = *officePassiveIncomeUIs[row];
        // The row shares the controller's own building record, so a step raised here is the one
        // that the controller next earns by.
        ui.upgrade->building = income->buildingProperties[ui.officeIndex];
        ui.officeName = ui.upgrade->building->officeName;
        ui.upgrade->labelStem = ui.officeTitle->Self().name;
        ui.officeTitle->SetText(LocalizationManager::GetTranslatedText(ui.upgrade->building->title));
        ui.upgrade->highlightsCash = true;
        // It earns by the new step at once, as the office does.
        ui.upgrade->onUpgraded = [office = ui.officeIndex] {
            ForMapButtons(office, [](Idlemoney& button) { button.SetValuesOnUpgradeBtnClicked(); });
        };
        // Comes after the building and its name are set, since it loads the step by that name
        // before drawing it.
        SetUpgradeData(row);
        ui.Self().SetActive(ui.upgrade->building->isUnlock);
        if (ui.Self().IsActive()) ++shown;
    }
    // The height follows the rows shown, not all rows: with an empty height of 200 and a pitch of
    // 150, three open offices give 650. The width stays.
    if (card) card->SetSize({card->Size().x, emptyHeight + float(shown) * rowPitch});
}

void PassiveIncomePopup::SetUpgradeData(int row) {
    OfficePassiveIncomeUI& ui = *officePassiveIncomeUIs[row];
    ui.SetValue();
    ui.upgrade->SetUpgradeData();
}

void PassiveIncomePopup::TapToEarn(int row) {
    const Ref<PassiveIncomeController> income = PassiveIncomeController::Instance();
    if (!income) return;
    OfficePassiveIncomeUI& ui = *officePassiveIncomeUIs[row];
    // The amount must be read before `CollectMoney` sets it to zero.
    const int amount = income->Money(ui.officeIndex);
    income->CollectMoney(ui.officeIndex);
    // Shows zero at once instead of waiting up to a second for the row's next refresh.
    ui.moneyAmount->SetText(Dollars(0));
    // It starts again from none, or it would pay the same money twice.
    ForMapButtons(ui.officeIndex, [](Idlemoney& button) { button.DefaultAmount(); });
    // With nothing to collect, the row and the map button are still reset, but there is no sound,
    // flight or credit.
    if (amount <= 0) return;
    AudioManager::PlaySoundEffect(AudioType::CollectMoney);
    // The flying icons are only for show and may be missing; the credit below does not depend on
    // them.
    if (cAnim && moneyTarget) cAnim->ShowCurrencyAnim(kFlyingIcons, *ui.moneyInitPos, moneyTarget);
    income->Credit(ui.officeIndex, amount);
}

} // namespace Quillmont
