#pragma once

#include <array>
#include <vector>

#include "game/Quillmont.h"
#include "packages/events/Simulation.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

/// Lets the player drag the map's camera up and down. It stands on one line: only its height changes, within its rig.
class CameraMove final : public Component {
public:
    static constexpr float kX = 40;
    static constexpr float kZ = 0.3f;
    static constexpr float kLowest = 45;
    static constexpr float kHighest = 100;

    Vec3 Origin{};
    Vec3 Difference{};
    bool drag = false;
    float holdDuration = 0;
    float holdDurationVal = 0.2f; ///< A press shorter than this is a tap, and moves nothing.
    float cursorSensivity = 0.2f;
    std::array<Vec3, 3> officeCameraPoints{}; ///< Over newyork, tokyo and london.

    /// The finger has moved since it was last pressed, so its release is no tap on a building.
    bool HasDragged() const { return _moved; }

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    /// Where the finger points at the height of the camera's look, which dragging moves the camera by.
    Vec3 PointerInWorld() const;

    Vec2 _pressedAt{};
    bool _moved = false;
};

class MapOnBoarding;

/// Plays the flight over the city on the first visit, on the camera's rig. Its clip ends with the event
/// `EndMissionCameraMove`.
class MapCamera final : public Component {
public:
    Ref<Animator> cameraAnim;
    Ref<MapOnBoarding> mapOnBoarding;

    void Initialize();
    void StartMissionCameraMove();
    void EndMissionCameraMove();
};

/// The first visit: the flight, then the road of milestones, then an arrow that points to the office.
class MapOnBoarding final : public Component {
public:
    static Ref<MapOnBoarding>& Instance() { return Simulation::GetModel<Ref<MapOnBoarding>>(); }

    Ref<MapCamera> cameraMove;
    Ref<Object> arrow;
    Ref<Object> arrowOffice2;
    std::string mapOnBoardingMission = "go_to_map"; ///< The store's name of the mission that the map ends.
    std::string openOffice2Mission = "UnlockOffice2";

    void ShowMilestone();
    void EndShowMileStone();
    /// Called once the player travels back to the first office.
    void EndOnBoarding();
    void ArrowOffice2();
    void ShowCameraMove() { cameraMove->StartMissionCameraMove(); }

private:
    void OnCreated() override { Instance() = this; }
    void OnFirstFrame() override;
};

/// A small task on the map, once its mission is done: raise the camera high.
class MapToturial final : public Component {
public:
    static constexpr float kHeight = 90;

    std::vector<Ref<Object>> objects;
    Ref<Object> cameraTransform;
    Ref<Image> missionHandlerUI;
    Ref<Text> missionDescription;

private:
    void OnCreated() override;
    Routine WatchCamera();
};

} // namespace Quillmont
