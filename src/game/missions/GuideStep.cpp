#include "game/missions/GuideStep.h"

#include "game/kernel/Revenue.h"

namespace Quillmont {

void RunActions(const ActionList& actions) {
    for (const auto& action : actions) action();
}

void GuideStep::SetJustInObjects(bool shown) const {
    for (const Ref<Object>& object : ShowJustInThisTutorialObj) object->SetActive(shown);
}

void GuideStep::SetAfterObjects(bool shown) const {
    for (const Ref<Object>& object : ShowAfterThisTutorial) object->SetActive(shown);
}

bool GuideStep::IsDue() const {
    return Revenue::GetTotalRevenue() >= totalRevenue;
}

} // namespace Quillmont
