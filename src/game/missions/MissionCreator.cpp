/*
 * Walks through the mission list by MissionIndex, with at most one mission current.
 * ShowNextMissionIfHas starts a delayed routine once the entry is due; the routine passes finished
 * entries, binds a view to the next one and shows it. EndCurrentMission marks and reports the
 * entry, hides its view, moves the index on and tries again after a pause. Between two missions
 * currentMission is null while MissionIndex already names the next entry, so code that reads
 * Entry() must know which of the two states it is in.
 */
#include "game/missions/MissionCreator.h"

#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/missions/GuideLineController.h"
#include "game/missions/MissionBar.h"
#include "game/quests/QuestManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr float kPauseBetweenMissions = 1;

void ReportEnd(MissionID id) {
    AnalyticsController::MissionEvent(NameOf(id));
    FirebaseManager::LogEvent(NameOf(id));
}

/// The first office offers a side quest beside some of its missions.
void OfferSideQuest(MissionID starting) {
    const OfficeModel& office = CurrentOffice();
    if (!office.officeInitData || office.officeInitData->officeName != OfficeName::Office1) return;
    if (const Ref<QuestManager>& quests = QuestManager::Instance()) quests->SideQuestState(starting);
}

// A progressive mission has to reach its goal first; other missions may be marked at any time.
bool MayBeMarkedDone(const MissionsDefinition& definition) {
    return !definition.isProgressive || definition.GoalReached();
}

} // namespace

void MissionCreator::OnCreated() {
    Instance() = this;
    // Stations that are restored as the scene starts ask for done flags before the first frame.
    SetMissionDefinition();
}

void MissionCreator::OnEnabled() {
    WhileEnabled(EndMissionEvent::OnExecute(), [this](const EndMissionEvent& end) { EndMission(end.ID); });
    WhileEnabled(RevenueUpdated::OnExecute(), &MissionCreator::OnRevenueUpdated);
}

void MissionCreator::SetMissionDefinition() {
    for (const auto& mission : missionModel) mission->missionSo->SetDefaultValue();
}

void MissionCreator::Initialized() {
    MissionIndex = 0;
    currentMission = nullptr;
    // The definitions are reset before InitModelList, which reads isDone to choose what to hide.
    // MissionIndex stays at 0 here; CheckMission moves it past finished entries later.
    SetMissionDefinition();
    SetDefualtTutObject();
    InitModelList();
}

void MissionCreator::SetDefualtTutObject() {
    for (const Ref<Mission>& view : missionList) view->Self().Hide();
}

void MissionCreator::InitModelList() {
    for (const auto& mission : missionModel) {
        mission->SetJustInObjects(false);
        if (mission->missionSo->isDone) continue;
        mission->SetAfterObjects(false);
        RunActions(mission->actionBeforeArraiveTut);
    }
}

void MissionCreator::ShowNextMissionIfHas() {
    // The running check matters because revenue updates can call this often: without it a second
    // routine could start during the wait and move the list twice.
    if (!InsideList() || currentMission || _pendingStart.Running()) return;
    if (Entry().IsDue()) _pendingStart = StartRoutine(waitBeforeMission());
}

Routine MissionCreator::waitBeforeMission() {
    co_await Seconds(Entry().befourTutWaitTime);
    // Other code may have finished this entry during the wait, since EndMission also marks
    // missions that are not current. If entries 3 and 4 are done, the index moves from 3 to 5, and
    // past the last entry the routine stops.
    CheckMission();
    if (!InsideList()) co_return;
    SetCurrentMission();
    OfferSideQuest(Entry().ID);
    Simulation::Schedule<ShowNextMissionEvent>().missionID = Entry().ID;
    // The End entry has become current like the others, and while it stays so ShowNextMissionIfHas
    // starts nothing more.
    if (Entry().ID == MissionID::End) {
        EndAllMission();
    } else if (Entry().tutorialPoint) {
        currentMission->Show();
    } else {
        currentMission->ShowWithoutPoint();
    }
}

void MissionCreator::SetMissionObject() {
    currentMission = GetTutorialObj(missionList);
    currentMission->SetModel(missionModel[size_t(MissionIndex)]);
}

void MissionCreator::SetCurrentMission() {
    SetMissionObject();
    missionBar->SetNewMission();
    Entry().SetJustInObjects(true);
    RunActions(Entry().actionJustInTut);
    // What a mission reveals appears when it becomes current, not when it is completed.
    AfterThisMissionAction(MissionIndex);
    // The listeners are attached before waitBeforeMission shows the view, so its start signal
    // finds them. They fire once because the views are reused for later missions.
    ListenOnce(*this, currentMission->OnStart, [this] { MisiionOnStart(); });
    ListenOnce(*this, currentMission->OnFinish, [this] { MissionOnEnd(); });
}

void MissionCreator::AfterThisMissionAction(int index) {
    // The index can come from other classes, and at() throws on one outside the list.
    const MissionModel& mission = *missionModel.at(size_t(index));
    mission.SetAfterObjects(true);
    RunActions(mission.actionAfterArriveTut);
}

// Passed entries still run their reveal step, so a returning player finds the office as if those
// missions had just been played.
void MissionCreator::CheckMission() {
    for (; InsideList() && Entry().missionSo->isDone; ++MissionIndex) AfterThisMissionAction(MissionIndex);
}

void MissionCreator::HideMission() {
    // The view is hidden while currentMission is still set, because MissionOnEnd asks
    // GetCurrentMission for the mission it reports.
    currentMission->Hide();
    currentMission = nullptr;
    ++MissionIndex;
    CheckMission();
}

void MissionCreator::MisiionOnStart() {
    Simulation::Schedule<MissionStart>().missionData = GetCurrentMission();
    currentMission->Self().Show();
    const Ref<Object> point = Entry().tutorialPoint;
    if (!point) return;
    point->SetPosition(Flat(point->Position()));
    if (Entry().showIndicator) ShowGuidLine(*point);
}

void MissionCreator::MissionOnEnd() {
    HideGuidLine();
    Simulation::Schedule<MissionFinish>().missionData = GetCurrentMission();
}

void MissionCreator::HideGuidLine() {
    CurrentOffice().guideLine->Self().Hide();
}

void MissionCreator::ShowGuidLine(Object& point) {
    GuideLineController& line = *CurrentOffice().guideLine;
    line.Self().Show();
    line.GuideNewTarget(point);
}

// Ending the current mission moves the list on. Another mission is just marked and reported, and
// CheckMission passes it when its turn comes. An id that is not in the list, or a subtask that is
// not current, changes nothing.
void MissionCreator::EndMission(MissionID id) {
    const auto mission = GetMissionModel(id);
    if (!mission) return;
    if (IsCurrent(id)) {
        EndCurrentMission();
    } else if (!mission->missionSo->isSubTask) {
        mission->missionSo->MarkDone();
        ReportEnd(id);
    }
}

void MissionCreator::EndCurrentMission() {
    // A progressive mission short of its goal gets no done flag and no completed card, yet the
    // list still moves on.
    if (MayBeMarkedDone(*Entry().missionSo)) {
        Entry().missionSo->MarkDone();
        missionBar->EndMission();
    }
    // The report must come before HideMission, which advances MissionIndex and so changes what
    // Entry() returns.
    ReportEnd(Entry().ID);
    HideMission();
    After(kPauseBetweenMissions, [this] { ShowNextMissionIfHas(); });
}

void MissionCreator::SecureEnd(MissionID id) {
    const auto mission = GetMissionModel(id);
    if (!mission || mission->missionSo->isSubTask || !MayBeMarkedDone(*mission->missionSo)) return;
    // This writes the stored flag and leaves isDone alone; the memory side changes when the
    // delayed EndMission runs.
    PlayerprefManager::SetMissionIsDone(1, mission->missionSo->missionName);
}

void MissionCreator::EndUnlockManagerMission() {
    if (IsCurrent(MissionID::UnlockManager)) EndCurrentMission();
}

void MissionCreator::EndAllMission() {
    missionBar->Self().Hide();
}

void MissionCreator::OnRevenueUpdated(const RevenueUpdated& revenue) {
    CheckEarnCash(revenue.addRevenue);
    // CheckEarnCash may just have ended a mission, so Entry() can already be the following one
    // here. An entry with a totalRevenue of 0 is not tried from this place.
    if (InsideList() && Entry().totalRevenue != 0) ShowNextMissionIfHas();
}

// Revenue counts as progress for a current subtask alone. Reaching the goal ends the mission at
// once, without the delay of EndMissionEvent::Raise.
void MissionCreator::CheckEarnCash(int amount) {
    if (!currentMission || !Entry().missionSo->isSubTask) return;
    UpdateProgressInMission(amount);
    if (IsCurrentMissionProgressDone()) EndCurrentMission();
}

// The search runs in list order, so the first entry wins if an id occurs twice.
std::shared_ptr<MissionModel> MissionCreator::GetMissionModel(MissionID id) const {
    for (const auto& mission : missionModel) {
        if (mission->ID == id) return mission;
    }
    return nullptr;
}

bool MissionCreator::IsDone(MissionID id) const {
    const auto mission = GetMissionModel(id);
    return mission && mission->missionSo->isDone;
}

std::shared_ptr<MissionModel> MissionCreator::GetCurrentMission() const {
    return currentMission ? currentMission->GetModel() : nullptr;
}

void MissionCreator::UpdateProgressInMission(int amount) {
    if (!currentMission) return;
    Entry().missionSo->AddProgress(amount);
    missionBar->UpdateProgress();
}

bool MissionCreator::IsCurrentMissionProgressDone() const {
    return currentMission && Entry().missionSo->GoalReached();
}

// This leaves the bar as it is, which suits missions that are not current; UpdateProgressInMission
// also redraws it.
void MissionCreator::UpdateProgressInMissionWithoutView(MissionID id, int amount) {
    if (const auto mission = GetMissionModel(id)) mission->missionSo->AddProgress(amount);
}

bool MissionCreator::IsMissionProgressDone(MissionID id) const {
    const auto mission = GetMissionModel(id);
    return mission && mission->missionSo->GoalReached();
}

} // namespace Quillmont
