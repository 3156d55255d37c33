#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kernel/MissionID.h"
#include "game/quests/QuestChest.h"
#include "game/quests/QuestDeffination.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

class SideQuest;
struct MissionCompleteEvent;

/// The authored lists and chest tracks. They last the run, so their counts, flags and handlers carry over from one
/// office to the next.
struct QuestCatalogue {
    explicit QuestCatalogue(const Data& data);
    static QuestCatalogue& Load() { return DataAsset<QuestCatalogue>("Quests"); }

    std::array<QuestHolder, 3> lists;
    std::array<QuestChestSo, 3> chests;
};

/// Where the camera looks when a side quest's banner is tapped.
struct QuestCameraPoint {
    Ref<Object> Point;
    QuestID Id{};
};

/// Starts the three quest lists of every office, counts the quests that are finished and not yet claimed, pays the
/// claims, keeps the chest tracks and shows the side quests of the first office's missions.
class QuestManager final : public Component {
public:
    static constexpr std::string_view DAILY_QUEST_KEY = "DailyQuestSaveData";
    static constexpr std::string_view OFFICE2_QUEST_KEY = "Office2QuestSaveData";
    static constexpr std::string_view OFFICE3_QUEST_KEY = "Office3QuestSaveData";
    static constexpr int kListCount = 3;
    /// Game seconds from the office's first frame to the start of the lists.
    static constexpr float kStartDelay = 2;

    /// Absent outside an office.
    static Ref<QuestManager>& Instance() { return Simulation::GetModel<Ref<QuestManager>>(); }
    /// Raised with the new count at every change of `NumberOfCompletedMissions`.
    static Notification<int>& OnMissionDone();

    /// Starts the three lists 2 s of game time later. Called on the office's first frame.
    void Initialized();
    /// Null for an index that is not a list.
    QuestHolder* GetQuestList(int index) const;
    void SetQuestListIndex(int index) { questListIndex = index; }
    int GetQuestListIndex() const { return questListIndex; }
    /// Pays the quest's rewards and marks it claimed; a quest that is claimed already is not paid again.
    void CollectQuestReward(QuestDeffination& quest);
    /// Writes the three lists. Does nothing until they have been started once, so that an early quit or pause cannot
    /// overwrite the stored claims with the reset state.
    void Save();
    /// Quests whose goal is reached and whose rewards are not claimed, over all lists.
    int NumberOfCompletedMissions() const { return numberOfCompletedMissions; }
    void SetNumberOfCompletedMissions(int count);
    /// Whether the lists have been started in this office.
    bool IsLoaded() const { return _loaded; }

    /// The first quest of the holder with that `Id`, or null.
    static std::shared_ptr<QuestDeffination> FindQuestByTitle(std::string_view questId, const QuestHolder& holder);

    // The chest track of the list `questListIndex`.
    /// The next chest; null after the last.
    const QuestChestData* GetQuestChestData() const;
    int GetCurrentXpFromCurrentChest() const;
    bool CanGetChestReward() const;
    /// Pays the chest and counts it opened.
    void GetChestReward(const QuestChestData& chest);
    /// Chests opened of the list `questListIndex`.
    int GetOpenedChestCount() const;
    /// The number of chests that the track of the list `questListIndex` has.
    int GetChestCount() const;

    // The side quests of the first office.
    /// Called as each mission of the first office starts.
    void SideQuestState(MissionID id);
    void ShowSideQuest(QuestID id);
    void HideSideQuest(QuestID id, bool isDone);
    /// Turns the camera back 3 s later.
    void SideQuestClose();

    std::vector<QuestChestSo*> questChestData; ///< One track per list.
    std::array<QuestHolder*, kListCount> officeQuestList{};
    Ref<SideQuest> _sideQuest;
    std::vector<QuestCameraPoint> pointList;
    std::shared_ptr<QuestDeffination> selectedSideQuest;
    int questListIndex = 0; ///< The list that the to-do list shows.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPause() override { Save(); }
    void OnQuit() override { Save(); }

    void InitializeQuests();
    void InitializeQuest(QuestHolder& holder, std::string_view key);
    void LoadQuestProgress(QuestHolder& holder, std::string_view key);
    void SaveQuestProgress(const QuestHolder& holder, std::string_view key) const;
    void OnAnyMissionComplete(const MissionCompleteEvent& message);
    std::string_view KeyOf(int index) const;

    int numberOfCompletedMissions = 0;
    QuestDataList DataList;
    bool _loaded = false;
    bool _unreadable = false; ///< A stored list could not be read at this start.
    RoutineHandle _start;
};

} // namespace Quillmont
