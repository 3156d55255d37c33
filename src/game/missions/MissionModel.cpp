/*
 * Keeps a mission's progress and done flag in step with the store, writing each change through at
 * once under missionName.
 */
#include "game/missions/MissionModel.h"

#include "game/kernel/PlayerprefManager.h"

#include <algorithm>
#include <limits>

namespace Quillmont {

void MissionsDefinition::SetDefaultValue() {
    currentAmount = PlayerprefManager::GetMissionProgressIndex(missionName);
    isDone = PlayerprefManager::GetMissionIsDone(missionName) != 0;
}

void MissionsDefinition::AddProgress(int amount) {
    // Added in 64 bits, so 5 more at int's maximum stays at the maximum instead of overflowing.
    currentAmount = int(std::min<int64_t>(int64_t(currentAmount) + amount, std::numeric_limits<int>::max()));
    PlayerprefManager::SetMissionProgressIndex(currentAmount, missionName);
}

void MissionsDefinition::MarkDone() {
    isDone = true;
    PlayerprefManager::SetMissionIsDone(1, missionName);
}

} // namespace Quillmont
