#pragma once

#include "engine/render/Sprite.h"
#include "game/kernel/MissionID.h"
#include "game/missions/GuideStep.h"

#include <memory>
#include <string>

namespace Quillmont {

/// A mission's goal, and how far the player has come with it.
struct MissionsDefinition {
    /// Reloads the progress and the done flag from the store.
    void SetDefaultValue();
    void AddProgress(int amount);
    void MarkDone();
    bool GoalReached() const { return currentAmount >= requiredAmount; }

    std::string missionName; ///< The stem of its two keys in the store.
    Sprite missionIcon;
    int requiredAmount = 0;
    int currentAmount = 0;
    std::string missionId; ///< By which other components recognise it.
    bool isDone = false;
    bool hasNotIcon = false;
    bool isProgressive = false; ///< Counted against `requiredAmount`.
    bool isSubTask = false;     ///< Counts the cash earned while it is current, and ends itself.
};

/// One entry of an office's mission list.
struct MissionModel : GuideStep {
    MissionID ID{};
    std::shared_ptr<MissionsDefinition> missionSo;
    bool showIndicator = false; ///< The guide line leads to the point.
    bool guided = false;        ///< It teaches a step of play, which no ad break may cut into.
};

} // namespace Quillmont
