/*
 * Moves the map's camera and leads the player through the introduction. Dragging writes the
 * camera's own local position in the late update, while the flight plays on the rig above it, so
 * neither overwrites the other. On a first visit control passes along a chain: the flight's
 * closing event opens the road of milestones, the road's end callback shows the arrow, and
 * travelling to the first office stores the introduction as done. That stored mission is also what
 * lets the separate camera task appear.
 */
#include "game/map/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/MissionID.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/map/MilestoneController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

/// Of the plane, square to the view, on which the finger grabs the city.
constexpr float kGrabDistance = 60;
constexpr float kPracticeDoneSeconds = 1;
constexpr float kTapSlop = 12; ///< Pixels that a finger may stray in a tap.

/// Turns `from` towards `to` by that share of the angle between them, and takes their lengths in the same share.
Vec3 Slerp(const Vec3& from, const Vec3& to, float share) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector without length has no direction to turn, so the plain mix is taken. The same
    // happens below for parallel or opposite vectors, where `across` has no length to normalize.
    if (fromLength < 1e-5f || toLength < 1e-5f) return Lerp(from, to, share);
    const Vec3 start = from / fromLength;
    // Rounding can carry the cosine slightly past 1, for which acos yields no number.
    const float cosine = std::clamp(glm::dot(start, to / toLength), -1.0f, 1.0f);
    const Vec3 across = to / toLength - start * cosine;
    if (glm::length(across) < 1e-5f) return Lerp(from, to, share);
    const float angle = std::acos(cosine) * share;
    const Vec3 direction = start * std::cos(angle) + glm::normalize(across) * std::sin(angle);
    return direction * Lerp(fromLength, toLength, share);
}

} // namespace

// Only the height of the matching point lasts, as the late update puts x and z back to kX and kZ.
// If no name matches, the camera stays where it stands.
void CameraMove::OnFirstFrame() {
    const std::string current = PlayerprefManager::GetCurrentOfficeName();
    for (int index = 0; index < int(officeCameraPoints.size()); ++index) {
        if (current == NameOf(OfficeNameInMap(index))) Self().SetLocalPosition(officeCameraPoints[index]);
    }
}

Vec3 CameraMove::PointerInWorld() const {
    const Ray ray = Self().Get<Camera>().ScreenRay(Input::PointerPosition());
    // Dividing by the cosine to the view's axis keeps the point on the flat plane at any screen
    // position: at a cosine of 0.5 the ray runs 120 units to reach a depth of 60. The floor of
    // 0.01 prevents a division by zero.
    return ray.At(kGrabDistance / std::max(0.01f, glm::dot(ray.direction, Self().Forward())));
}

void CameraMove::OnLateUpdate() {
    if (Input::PointerPressed()) {
        holdDuration = holdDurationVal;
        _pressedAt = Input::PointerPosition();
        // Cleared on the press and not on the release, so HasDragged still answers for the
        // finished gesture when its tap is handled.
        _moved = false;
    }
    if (Input::PointerHeld()) {
        _moved = _moved || glm::distance(Input::PointerPosition(), _pressedAt) > kTapSlop;
        holdDuration -= Time::Delta();
        Difference = PointerInWorld() - Self().LocalPosition();
        if (!drag) {
            drag = true;
            Origin = PointerInWorld();
        }
        // Origin stays as first grabbed while Difference is taken anew, so the target is the
        // camera shifted by Origin minus the finger's point. Grabbed at height 50 with the finger
        // now at 54, a camera at 70 aims for 66 and covers a share of 0.2 in this frame.
        if (holdDuration < 0) {
            Self().SetLocalPosition(Slerp(Self().LocalPosition(), Origin - Difference, cursorSensivity));
        }
    } else {
        drag = false;
    }
    // The flight moves the rig above, which stands at the origin once it is over.
    Self().SetLocalPosition({kX, std::clamp(Self().LocalPosition().y, kLowest, kHighest), kZ});
}

void MapCamera::Initialize() {
    cameraAnim = Self().Get<Animator>();
    cameraAnim->SetEnabled(false);
    cameraAnim->OnEventNamed("EndMissionCameraMove", *this, [this] { EndMissionCameraMove(); });
}

void MapCamera::StartMissionCameraMove() {
    cameraAnim->SetEnabled(true);
    cameraAnim->CrossFade("Flight", 0);
}

void MapCamera::EndMissionCameraMove() {
    mapOnBoarding->ShowMilestone();
    cameraAnim->SetEnabled(false);
}

void MapOnBoarding::OnFirstFrame() {
    arrow->Hide();
    // Must come before the flight is started, since it fetches the animator and listens for the
    // clip's end.
    cameraMove->Initialize();
    ArrowOffice2();
    if (!PlayerprefManager::IsMapOnBoarded()) cameraMove->StartMissionCameraMove();
}

void MapOnBoarding::ArrowOffice2() {
    arrowOffice2->Hide();
    if (PlayerprefManager::GetMissionIsDone(openOffice2Mission) == 1 && Store::GetInt("ShowOffice2Arrow") == 0) {
        arrowOffice2->Show();
    }
}

void MapOnBoarding::ShowMilestone() {
    MilestoneController::Instance()->StartRoutine(
        MilestoneController::Instance()->OnBoarding([this] { EndShowMileStone(); }));
}

void MapOnBoarding::EndShowMileStone() {
    arrow->Show();
}

void MapOnBoarding::EndOnBoarding() {
    PlayerprefManager::SetMapOnboarding(1);
    PlayerprefManager::SetMissionIsDone(1, mapOnBoardingMission);
    const std::string name = NameOf(MissionID::OnBoardMap);
    AnalyticsController::MissionEvent(name);
    FirebaseManager::LogEvent(name);
}

void MapToturial::OnCreated() {
    const bool shown = PlayerprefManager::GetMissionIsDone("go_to_map") == 1 && Store::GetInt("MapToturial") != 1;
    for (const Ref<Object>& object : objects) object->SetActive(shown);
    if (shown) StartRoutine(WatchCamera());
}

Routine MapToturial::WatchCamera() {
    // Within reach of a drag, which may raise the camera to kHighest, 100.
    co_await Until([this] { return cameraTransform->Position().y >= kHeight; });
    missionHandlerUI->color = {0, 1, 0, 1};
    missionDescription->SetText("Mission Done");
    co_await Seconds(kPracticeDoneSeconds);
    Log::Info("Mission successfull");
    for (const Ref<Object>& object : objects) object->Hide();
    // Stored last: until this has run, the next map shows the task again.
    Store::SetInt("MapToturial", 1);
}

} // namespace Quillmont
