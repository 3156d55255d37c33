/*
 * Listens for manager upgrades while enabled, and answers each with one analytics event whose name
 * carries three levels read at that moment from the current office's data.
 */
#include "game/services/DesignEventSendData.h"

#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "packages/analytics/AnalyticsController.h"

namespace Quillmont {

void DesignEventSendData::OnEnabled() {
    WhileEnabled(ManagerUpgradeEvent::OnExecute(), &DesignEventSendData::SendManagerLevels);
}

void DesignEventSendData::SendManagerLevels() {
    const int office = int(CurrentOffice().officeInitData->officeName);
    // Capacity level 3, move speed 2 and worker speed 5 give "Manager:3:2:5".
    AnalyticsController::DesignEvent(
        fmt::format("Manager:{}:{}:{}", DataManager::GetOfficeInt(office, OfficeDataName::ManagerCapacityLevel),
                    DataManager::GetOfficeInt(office, OfficeDataName::ManagerMoveSpeedLevel),
                    DataManager::GetOfficeInt(office, OfficeDataName::WorkerSpeedLevel)));
}

} // namespace Quillmont
