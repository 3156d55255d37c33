/*
 * Fills the panel of the road between two offices, presents it on the first visit, and shows the
 * notice for closed buildings. Once the introduction is done, the first frame draws the current
 * road at once; before that the panel stays hidden until the flight's end starts the presentation
 * routine. Both ways build the points through the same method, which also hands back the done ones
 * for the animation to step through.
 */
#include "game/map/MilestoneController.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/localization/LocalizationComponents.h"
#include "game/map/MapController.h"
#include "game/startup/SceneLoading.h"
#include "game/windows/WindowHelper.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kBeatSeconds = 0.7f;
constexpr float kFillSeconds = 0.5f;
// Leaves room for a point's fill of 0.5 seconds and the punch of 0.5 that follows it, before the
// next point begins.
constexpr float kPointSeconds = 1;
constexpr float kLingerSeconds = 2;
constexpr float kBackdropSeconds = 0.5f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 5;
constexpr float kTooltipSeconds = 4;

void ShowIcon(Object& point, const std::string& sprite) {
    point.FindChild("icon")->Get<Image>().sprite = Sprite(sprite);
}

} // namespace

// Needs the MapController to be registered already, which happens in its OnCreated. The road and
// the building may both be absent.
void MilestoneController::OnFirstFrame() {
    currentMileStone = MapController::Instance()->GetCurrentMileStone();
    CurrentBuilding = MapController::Instance()->GetCurrentBuilding();
    mileStoneObj->Hide();
    missionBack->Hide();
    backBtn->Show();
    if (PlayerprefManager::IsMapOnBoarded()) {
        InitData();
    } else {
        // The back button stays hidden during the introduction, so this panel offers no way round
        // it.
        backBtn->Hide();
    }
}

float MilestoneController::FillOf(const MilestonesGroup& route) {
    const int done = OfficeMapData::DoneCount(route);
    if (done >= route.ReachToMilestoneNum) return 1;
    // The extra one in the divisor keeps the last stretch for reaching the goal: with 4 milestones
    // needed, 2 done give 0.4 and 3 give 0.6, and the fourth jumps to 1.
    return float(done) / float(route.ReachToMilestoneNum + 1);
}

std::vector<Ref<Object>> MilestoneController::FillPoints(const MilestonesGroup& route, bool showDone) {
    mileStoneObj->Show();
    startPoint->sprite = Sprite(route.startPoint);
    endPoint->sprite = Sprite(route.EndPoint);
    // Points of an earlier call are removed first, or a second call would add a second row.
    for (Object* old : pointsParent->Children()) old->Destroy();
    std::vector<Ref<Object>> done;
    for (const MilestonePoint& point : route.points) {
        Object& object = Instantiate(pointTemplate, *pointsParent);
        const bool isDone = OfficeMapData::MileStoneIsDone(point);
        // With `showDone` false each point starts with its inactive picture, yet the done ones are
        // still returned, so OnBoarding can light them one by one.
        ShowIcon(object, showDone && isDone ? point.iconActive : point.iconDeactive);
        object.Get<MilestoneButton>().description->ChangeID(point.description);
        if (isDone) done.emplace_back(object);
    }
    return done;
}

void MilestoneController::InitData() {
    // With no road or no points the panel stays hidden, as only FillPoints shows it.
    if (!currentMileStone || currentMileStone->points.empty()) return;
    FillPoints(*currentMileStone, true);
    filler->SetFill(FillOf(*currentMileStone));
}

Routine MilestoneController::OnBoarding(std::function<void()> end) {
    // Kept in a member until the routine's end. It is called even when there is no road, so the
    // introduction goes on to its arrow.
    endMilestonMissionAction = std::move(end);
    const MilestonesGroup* route = MapController::Instance()->GetFirstMileStone();
    CurrentBuilding = MapController::Instance()->GetFirstBuilding();
    co_await Seconds(kBeatSeconds);
    if (route) {
        missionBack->Show();
        filler->SetFill(0);
        pointsObj = FillPoints(*route, false);
        co_await Seconds(kBeatSeconds);
        std::vector<const MilestonePoint*> donePoints;
        for (const MilestonePoint& point : route->points) {
            // Gathered by the same test and in the same order as `pointsObj`, so one index serves
            // both lists in the loop below.
            if (OfficeMapData::MileStoneIsDone(point)) donePoints.push_back(&point);
        }
        // One step more than there are points, so the bar never fills here: with 3 points the
        // stops are 0.25, 0.5 and 0.75.
        const float steps = float(route->points.size() + 1);
        for (int index = 0; index < int(pointsObj.size()); ++index) {
            const Ref<Object> object = pointsObj[index];
            const std::string active = donePoints[index]->iconActive;
            // Object and sprite name are captured by value, since the callback runs while the
            // routine is waiting. The point may have been destroyed by then, hence the check.
            UiTween::Fill(*filler, float(index + 1) / steps, kFillSeconds).OnComplete(*this, [object, active] {
                if (!object) return;
                ShowIcon(*object, active);
                Tween::PunchScale(*object, object->LocalScale() / 2.0f, kPunchSeconds, kPunchVibrato, kPunchElasticity);
            });
            co_await Seconds(kPointSeconds);
        }
        co_await Seconds(kLingerSeconds);
        missionBack->Hide();
    }
    co_await Seconds(kBackdropSeconds);
    if (endMilestonMissionAction) endMilestonMissionAction();
}

void MilestoneController::ShowPoints(float fill, std::function<void()> end) {
    // `end` runs when the bar arrives, not when this method returns.
    UiTween::Fill(*filler, fill, kFillSeconds).OnComplete(*this, std::move(end));
}

void MilestoneController::BackButton() {
    const Ref<OfficeBuildingProperties> building = MapController::Instance()->GetCurrentBuilding();
    if (!building) return;
    // The scene's name is stored before the loading window opens; if the current office has no
    // building, nothing is stored or opened.
    PlayerprefManager::SetOfficeName(building->officeScene);
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::OVER_CURRENT);
}

void MilestoneButton::OnClickedMilestoneBtn() {
    tooltip->Show();
    WindowHelper::ReportOpening("Show ToolTip of" + description->ID.Name());
    After(kTooltipSeconds, [this] { tooltip->Hide(); });
}

void ClosedOfficePopup::InitData(const std::string& title, const std::string& content, const std::string& icon) {
    // Title and content are shown as given; OfficeBuilding::OnTapped translates them beforehand.
    titleT->SetText(title);
    description->SetText(content);
    officeImage->sprite = Sprite(icon);
}

void WindowHelper::ShowClosedOfficeDialog(const std::string& title, const std::string& content, WindowShowType rule,
                                          const std::string& icon) {
    Show<ClosedOfficePopup>(
        WindowType::ClosedOfficePopup, rule, [&](ClosedOfficePopup& popup) { popup.InitData(title, content, icon); },
        title + "ClosedPopup");
}

} // namespace Quillmont
