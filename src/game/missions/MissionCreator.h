#pragma once

#include "game/missions/Mission.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

class MissionBar;
struct RevenueUpdated;

/// Leads through an office's missions in order. It does not know what a mission means: others end them, with
/// `EndMissionEvent::Raise`. Its place in the list follows from the stored done flags.
class MissionCreator final : public Component {
public:
    /// Absent outside an office.
    static Ref<MissionCreator>& Instance() { return Simulation::GetModel<Ref<MissionCreator>>(); }

    /// Goes back to the top of the list, and hides what the missions that are not done will reveal.
    void Initialized();
    void ShowNextMissionIfHas();
    void EndMission(MissionID id);
    /// Stores the done flag of a mission whose end is on its way, so that quitting meanwhile cannot strand it.
    void SecureEnd(MissionID id);
    void EndUnlockManagerMission();
    void EndAllMission();
    void AfterThisMissionAction(int index);

    /// Null if this office has no such mission.
    std::shared_ptr<MissionModel> GetMissionModel(MissionID id) const;
    bool HasMission(MissionID id) const { return GetMissionModel(id) != nullptr; }
    /// False if this office has no such mission.
    bool IsDone(MissionID id) const;
    /// Null between two missions.
    std::shared_ptr<MissionModel> GetCurrentMission() const;
    Ref<Mission> GetCurrentMissionObject() const { return currentMission; }
    bool IsCurrent(MissionID id) const { return currentMission && currentMission->GetModel()->ID == id; }
    /// Whether the mission that is current, or due next, is a guided one.
    bool IsGuiding() const { return InsideList() && Entry().guided; }

    void UpdateProgressInMission(int amount);
    bool IsCurrentMissionProgressDone() const;
    void UpdateProgressInMissionWithoutView(MissionID id, int amount);
    bool IsMissionProgressDone(MissionID id) const;

    static void HideGuidLine();
    static void ShowGuidLine(Object& point);

    Ref<MissionBar> missionBar;
    std::vector<std::shared_ptr<MissionModel>> missionModel;
    Ref<Mission> clickedMission;             ///< For the glance after a tap on the bar.
    std::array<Ref<Mission>, 2> missionList; ///< They take turns.
    int MissionIndex = 0;                    ///< Of the current mission, or else the next.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnRevenueUpdated(const RevenueUpdated& revenue);
    void CheckEarnCash(int amount);

    bool InsideList() const { return MissionIndex < int(missionModel.size()); }
    MissionModel& Entry() const { return *missionModel[size_t(MissionIndex)]; }
    void SetMissionDefinition();
    void SetDefualtTutObject();
    void InitModelList();
    Routine waitBeforeMission();
    void SetCurrentMission();
    void SetMissionObject();
    void EndCurrentMission();
    void HideMission();
    void CheckMission();
    void MisiionOnStart();
    void MissionOnEnd();

    Ref<Mission> currentMission;
    RoutineHandle _pendingStart;
};

} // namespace Quillmont
