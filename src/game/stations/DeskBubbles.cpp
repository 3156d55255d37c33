/*
 * Shows and hides a desk's bubbles purely in answer to events. WorkerUI remembers which type of
 * item broke, so that the later pick-up can swap in the whole piece's icon, and the repair then
 * hides the bubble.
 */
#include "game/stations/DeskBubbles.h"

#include "engine/ui/Image.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/repair/Breakage.h"
#include "game/stacks/Holder.h"

namespace Quillmont {

void WorkerUI::OnEnabled() {
    WhileEnabled(tableController->OnAnyItemBreak, &WorkerUI::ShowPaperUi);
    WhileEnabled(tableController->OnFixItem, &WorkerUI::HidePaperUi);
    WhileEnabled(PickBrokenObjectInteraction::OnExecute(), &WorkerUI::OnPlayerPickUpBrokenItem);
}

void WorkerUI::ShowPaperUi(std::type_index itemType) {
    // Types without sprites are passed over. Each type that has them also needs an entry in
    // positionMap, or the lookup below throws.
    if (!spriteMap.contains(itemType)) return;
    brokenItemType = itemType;
    iconImage->sprite = spriteMap.at(itemType).brokedSprite;
    paperUi->SetLocalPosition(positionMap.at(itemType)).Show();
    targetIndicator->SetEnabled(true);
}

void WorkerUI::OnPlayerPickUpBrokenItem(const PickBrokenObjectInteraction& pickUp) {
    // The pick-up message is not bound to one desk, so the table is compared first.
    if (pickUp.table != tableController->_parentTable || !spriteMap.contains(brokenItemType)) return;
    targetIndicator->SetEnabled(false);
    iconImage->sprite = spriteMap.at(brokenItemType).fixedSprite;
}

void WorkerUI::HidePaperUi() {
    targetIndicator->SetEnabled(false);
    paperUi->Hide();
}

void TableUI::OnEnabled() {
    WhileEnabled(holder->OnHolderGetEmpty, [this] { paperUi->Show(); });
    WhileEnabled(holder->OnStartPush, [this] { paperUi->Hide(); });
}

} // namespace Quillmont
