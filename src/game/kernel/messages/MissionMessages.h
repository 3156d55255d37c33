#pragma once

#include "game/kernel/MissionID.h"
#include "game/kernel/messages/Message.h"

#include <memory>

// Missions, quests, tutorials and the boss.
namespace Quillmont {

/// A mission started.
struct MissionStart final : Message<MissionStart> {
    std::shared_ptr<MissionModel> missionData;
};

/// A mission finished.
struct MissionFinish final : Message<MissionFinish> {
    std::shared_ptr<MissionModel> missionData;
};

/// What completes that mission has happened.
struct EndMissionEvent final : Message<EndMissionEvent> {
    /// How every sender raises it: the mission is seen to end 0.1 s later.
    static void Raise(MissionID mission);

    MissionID ID{};
};

/// The next mission is about to be shown.
struct ShowNextMissionEvent final : Message<ShowNextMissionEvent> {
    MissionID missionID{};
};

/// A quest was completed.
struct MissionCompleteEvent final : Message<MissionCompleteEvent> {
    std::shared_ptr<QuestDeffination> quest;
};

/// A tutorial step started.
struct TutorialStart final : Message<TutorialStart> {
    std::shared_ptr<TutorialModel> tutorialData;
};

/// A tutorial step finished.
struct TutorialFinish final : Message<TutorialFinish> {
    std::shared_ptr<TutorialModel> tutorialData;
};

/// The tutorial was already complete when its controller started.
struct AllTutorialFinish final : Message<AllTutorialFinish> {};

/// The welcome or starter-reward popup closed.
struct StartTutorialEvent final : Message<StartTutorialEvent> {};

/// The player reached a tutorial pointer's zone.
struct EndCommandEvent final : Message<EndCommandEvent> {};

/// A mission calls the boss.
struct CallingBossEvent final : Message<CallingBossEvent> {};

/// The boss is on his way.
struct ComingBossEvent final : Message<ComingBossEvent> {
    Ref<BossController> boss;
};

/// The boss went back to his room.
struct ComeBackBossEvent final : Message<ComeBackBossEvent> {};

/// The boss room asks for the boss to be placed.
struct SpawnBossEvent final : Message<SpawnBossEvent> {};

/// A popup that held the boss closed; he walks on toward the storage.
struct MoveTowardStorageEvent final : Message<MoveTowardStorageEvent> {};

/// The boss's popup closed; he walks to that target.
struct MoveTowardTargetEvent final : Message<MoveTowardTargetEvent> {
    int targetIndex = 0;
};

/// The boss opens his popup.
struct OpenCeoPopupEvent final : Message<OpenCeoPopupEvent> {
    void Execute() override;
};

} // namespace Quillmont
