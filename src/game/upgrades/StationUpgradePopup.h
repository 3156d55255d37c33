#pragma once

#include "game/kernel/Balance.h"
#include "game/upgrades/StationUpgradeManagers.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// The window of a station's ring. It offers tickets in place of adverts to a player who holds enough.
class StationUpgradePopup : public WindowWithResult<> {
public:
    Ref<BaseUpgradeManager> manager;
    Ref<Object> adsBtn;
    Ref<Object> ticketBtn;

private:
    void OnEnabled() override {
        const bool hasTickets = Balance::GetTicket() >= manager->adsNumTarget;
        ticketBtn->SetActive(hasTickets);
        adsBtn->SetActive(!hasTickets);
    }
};

class DesksUpgradePopup final : public StationUpgradePopup {};
class FourDesksUpgradePopup final : public StationUpgradePopup {};
class BindingMechineUpgradePopup final : public StationUpgradePopup {};
class PrintersUpgradePopup final : public StationUpgradePopup {};

} // namespace Quillmont
