/*
 * Sells the store's guard: the zone opens a popup and hands it the claim, the popup runs that
 * claim at most once, and the zone creates the guard when its item is due.
 */
#include "game/bookstore/Sumo.h"

#include "game/kernel/Balance.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

void SumoPopup::OnEnabled() {
    const bool hasTicket = Balance::GetTicket() > 0;
    if (adBtn) adBtn->SetActive(!hasTicket);
    if (ticketBtn) ticketBtn->SetActive(hasTicket);
}

void SumoPopup::Claim() {
    if (std::exchange(_claimed, true)) return;
    if (claimAction) claimAction();
    SetResultData(1);
    ClosePanel();
}

void SumoPopup::ClosePanel() {
    ShrinkPanel();
}

Ref<Object> SumoUnlockZone::InstantiateItem(bool firstTime) {
    // Comes before the recipe check, so the tutorial mission ends on the first unlock even when
    // there is no guard to create.
    if (firstTime && useTutorial) EndMissionEvent::Raise(ID);
    const ObjectFactory& factory = Simulation::GetModel<Office2Model>().sumoFactory;
    if (!factory.recipe) return nullptr;
    Object& guard = factory.Create(parent ? parent->Position() : GetUnlockTransform().Position(),
                                   parent ? parent->Rotation() : kNoRotation);
    if (parent) guard.SetParent(parent);
    // Null also after success: the caller is not given the guard as the zone's item.
    return nullptr;
}

void SumoUnlockZone::OnAdTimeCounterEnded(const std::function<void()>& claim) {
    if (const Ref<SumoPopup> popup = WindowHelper::ShowSumoPopUp(WindowShowType::OVER_CURRENT))
        popup->SetClaimAction(claim);
}

Ref<SumoPopup> WindowHelper::ShowSumoPopUp(WindowShowType rule) {
    return Show<SumoPopup>(WindowType::SumoPopUp, rule);
}

} // namespace Quillmont
