/*
 * Counts up the idle money of one office on the map and pays it out on a tap. The first frame
 * takes the step and capacity from the building's current upgrade and the starting amount from the
 * passive income controller, then starts the counting routine. That routine, the upgrade button
 * and the tap all share the same amount, step and capacity.
 */
#include "game/map/Idlemoney.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/CurrencyAnim.h"
#include "game/idle/PassiveIncomeController.h"
#include "game/map/MapController.h"
#include "game/map/MilestoneController.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {

void Idlemoney::OnFirstFrame() {
    InitValues();
}

void Idlemoney::InitValues() {
    TakeStep();
    DefaultAmount();
    StartRoutine(Count());
}

void Idlemoney::TakeStep() {
    const OfficesUpgradeData& step = building->properties->upgradeController.Current();
    addedValue = step.addedValue;
    capacity = step.capacityValue;
}

void Idlemoney::DefaultAmount() {
    const Ref<PassiveIncomeController> income = PassiveIncomeController::Instance();
    // Without the controller the count starts at 0.
    amount = income ? income->Money(officeIndex) : 0;
    ShowAmount();
}

void Idlemoney::ShowAmount() {
    showAmount->SetText(fmt::format("{}", amount));
}

Routine Idlemoney::Count() {
    // With a step of 30 and a capacity of 100, the amount goes from 90 to 120 and then stays,
    // while the timer keeps filling.
    while (true) {
        timerFiller->SetFill(0);
        // Lasts as long as the wait below, so the bar fills up just as the next step is due.
        Tween::Value(*timerFiller, 0.0f, 1.0f, float(PassiveIncomeController::kStepSeconds),
                     [filler = timerFiller](float share) { filler->SetFill(share); });
        co_await Seconds(float(PassiveIncomeController::kStepSeconds));
        // It may end above the capacity, by less than a step.
        if (amount < capacity) amount += addedValue;
        ShowAmount();
    }
}

// Keeps the amount; the running count uses the new step and capacity from its next addition on.
void Idlemoney::SetValuesOnUpgradeBtnClicked() {
    TakeStep();
    ShowAmount();
}

void Idlemoney::TapToEarn() {
    const Ref<PassiveIncomeController> income = PassiveIncomeController::Instance();
    if (!income) return;
    income->CollectMoney(officeIndex);
    // Shown as 0 at once, so that a second tap before the credit pays nothing more.
    const int earned = std::exchange(amount, 0);
    ShowAmount();
    if (earned <= 0) return;
    AudioManager::PlaySoundEffect(AudioType::CollectMoney);
    const Ref<MilestoneController> panel = MilestoneController::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (panel && panel->cAnim && camera) {
        // Goes from the world to a pixel to interface coordinates, so the icons start where this
        // object appears on the screen.
        panel->initPos->SetPosition(UiSystem::FromPixel(Vec2(camera->WorldToScreen(Self().Position()))));
        panel->cAnim->icon = Sprite(cashSprite);
        panel->cAnim->ShowCurrencyAnim(kFlyingIcons, *panel->initPos, panel->cashtarget);
    }
    // Outside the block above, so the money is paid even when the icons cannot be shown. It pays
    // the amount taken earlier, as the field is already 0.
    income->Credit(officeIndex, earned);
}

} // namespace Quillmont
