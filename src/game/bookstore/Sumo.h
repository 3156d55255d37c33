// Hiring the store's guard: the zone that sells him for an advert or a ticket, and the window that asks for the claim.
#pragma once

#include <functional>

#include "game/kernel/MissionID.h"
#include "game/zones/Unlockzone.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// Offers the guard for a ticket, or for an advert when the player has none.
class SumoPopup final : public WindowWithResult<int> {
public:
    SumoPopup() { enableEscape = true; }

    void SetClaimAction(std::function<void()> action) { claimAction = std::move(action); }
    void Claim();
    /// Shrinks the card and closes the window, once.
    void ClosePanel() override;

    Ref<Object> adBtn, ticketBtn;
    std::function<void()> claimAction;

private:
    void OnEnabled() override;

    bool _claimed = false;
};

/// Sells the guard, who then stands at his post outside the door.
class SumoUnlockZone final : public UnlockZoneWithPopUp {
public:
    bool useTutorial = false;
    MissionID ID = MissionID::None;
    Ref<Object> parent; ///< Where the guard stands.

private:
    Ref<Object> InstantiateItem(bool firstTime) override;
    void OnAdTimeCounterEnded(const std::function<void()>& claim) override;
};

namespace WindowHelper {
Ref<SumoPopup> ShowSumoPopUp(WindowShowType rule);
}

} // namespace Quillmont
