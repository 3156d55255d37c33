#pragma once

#include "game/quests/QuestManager.h"

namespace Quillmont {

/// Over the three lists, as the to-do button's badge should count them.
inline int FinishedUnclaimed() {
    int count = 0;
    for (int list = 0; list < 3; ++list) {
        for (const auto& quest : QuestManager::Instance()->GetQuestList(list)->quests) {
            count += quest->IsDone() && !quest->rewardCollected;
        }
    }
    return count;
}

} // namespace Quillmont
