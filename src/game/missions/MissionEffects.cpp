// What the missions' messages do by themselves.
#include "game/kernel/messages/MissionMessages.h"
#include "game/missions/MissionCreator.h"

namespace Quillmont {
namespace {

constexpr float kMissionEndDelay = 0.1f;

} // namespace

void EndMissionEvent::Raise(MissionID mission) {
    if (const Ref<MissionCreator> missions = MissionCreator::Instance()) missions->SecureEnd(mission);
    Simulation::Schedule<EndMissionEvent>(kMissionEndDelay).ID = mission;
}

} // namespace Quillmont
