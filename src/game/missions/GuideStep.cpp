/*
 * Switches a step's objects, tests its revenue threshold and runs action lists in order.
 */
#include "game/missions/GuideStep.h"

#include "game/kernel/Revenue.h"
#include "game/zones/Unlockzone.h"

namespace Quillmont {

void RunActions(const ActionList& actions) {
    for (const auto& action : actions) action();
}

void GuideStep::SetJustInObjects(bool shown) const {
    for (const Ref<Object>& object : ShowJustInThisTutorialObj) object->SetActive(shown);
}

void GuideStep::SetAfterObjects(bool shown) const {
    for (const Ref<Object>& object : ShowAfterThisTutorial) {
        // Only an active object is searched for a zone; a hidden one simply takes `shown`.
        const Ref<Unlockzone> zone = object->IsActive() ? object->FindInChildren<Unlockzone>() : nullptr;
        if (!zone || !zone->IsUnlocked()) object->SetActive(shown);
    }
}

bool GuideStep::IsDue() const {
    // Reaching the threshold exactly is enough, so 0 is due from the start.
    return Revenue::GetTotalRevenue() >= totalRevenue;
}

} // namespace Quillmont
