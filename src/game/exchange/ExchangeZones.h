// The places to stand in that open the windows of the exchange machine and the gem machine.
#pragma once

#include "game/kernel/Declarations.h"
#include "game/stacks/Zone.h"

namespace Quillmont {

class ExchangePopup;
class UnlockZoneView;

/// Opens the exchange once its ring has filled, and closes it when the player leaves.
class ExchangeZone final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;
    void ShowPopup();

    Ref<UnlockZoneView> view;

private:
    Routine Fill();

    Ref<ExchangePopup> popup;
    RoutineHandle unlockroueine;
};

/// Opens the gem craft window once for each visit.
class GemCraftZone final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    Ref<VendingMachine_Gem> parent;
    Ref<Collider> zone; ///< Starts disabled, so that the machine's buyer is not caught by it.

private:
    void OnFirstFrame() override;

    RoutineHandle _opening;
};

} // namespace Quillmont
