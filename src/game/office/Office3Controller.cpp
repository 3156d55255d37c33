#include "game/office/Office3Controller.h"

#include "engine/core/Random.h"
#include "game/boosters/BoosterController.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {

void Office3Controller::OnCreated() {
    Instance() = this;
    cashierList.clear();
    Simulation::SetModel(office3Model);
    PlayerprefManager::SetOpenOffice(OfficeName::Office3);
}

void Office3Controller::OnFirstFrame() {
    // The boosters' own object must be running for their rotation to start; on the first frame everything is.
    if (const Ref<BoosterController>& boosters = CurrentOffice().boosterController) boosters->CheckRevenueToStart();
}

void Office3Controller::OnDisabled() {
    if (Instance().Get() == this) Instance() = nullptr;
}

Vec3 Office3Controller::GetRandomPositionInArea(const Vec3& position) const {
    const Vec3 offset = Random::InsideUnitSphere() * environmentRadius;
    return {environmentCenter.x + offset.x, position.y, environmentCenter.z + offset.z};
}

} // namespace Quillmont
