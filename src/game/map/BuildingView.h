// The offices as the floors of one tall building: a second way to show them, which no trip leads to.
#pragma once

#include <string>
#include <vector>

#include "game/Quillmont.h"
#include "game/kernel/DataAssets.h"
#include "packages/events/Simulation.h"

namespace Engine {
class CameraRig;
class Image;
class MeshRenderer;
class Text;
} // namespace Engine

namespace Quillmont {

class Building;

/// One office's floor. Choosing it flies its camera there and loads the office, with no loading window.
class Floor final : public Component {
public:
    enum class FloorStatus { Locked, Unlocked, Selected };

    FloorStatus floorStatus = FloorStatus::Locked; ///< As authored; the game never changes it.
    Ref<CameraRig> floorCamera;
    Ref<OfficeInformation> office;
    Ref<Object> lockObject;
    Ref<MeshRenderer> _renderer;
    Color normalMaterial{1, 1, 1, 1};
    Ref<Building> building;

    bool IsUnlocked() const;
    void GoToFloor();
    void Unlock();
    void Initialize() {}
};

/// The building, whose floors are the offices in their order.
class Building final : public Component {
public:
    std::vector<Ref<Floor>> m_Floors;

    /// The first floor whose office has that scene; absent if none has.
    Ref<Floor> GetFloor(const std::string& sceneName) const;

private:
    void OnCreated() override;
};

/// Starts the view with a camera move from above, unless the player came back from an office. The view's scene has
/// no other controller, so it drives the bus.
class MainSceneController final : public Component {
public:
    Ref<CameraRig> downCamera;
    Ref<CameraRig> upCamera;
    float startDelay = 1;
    std::string mainScene;

    void SetSceneCameras();
    /// The view was reached from the loading screen, or by loading itself again.
    bool IsLoadedFromLoadingScene() const;
    void OnLoadFromLoadingScene();
    void OnLoadFromGameScene();
    void GoToSelectedFloor(Floor& floor) { floor.GoToFloor(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override { Simulation::Tick(); }
};

/// How a floor of the 3D building looks.
struct BuildingFloorSO {
    enum class Activation { LOCK, UNLOCK };
    enum class Selection { NONE, CURRENT, NEXT };

    Activation activationStatus = Activation::LOCK;
    Selection selectionStatus = Selection::NONE;
    int index = -1; ///< The position of its office in the list.
    Color material{1, 1, 1, 1};
};

/// A floor of the 3D building: its walls, lock, staff, the icons of its office's two products and its number.
class BuildingFloor final : public Component {
public:
    Color lightLyer{1, 1, 1, 1};           ///< The tint of a highlighted floor.
    Color darkLyer{0.55f, 0.55f, 0.6f, 1}; ///< And of the others.
    BuildingFloorSO _data;
    std::vector<Ref<MeshRenderer>> _renderer;
    Ref<Object> _callToActionAnimator;
    Ref<Object> lightPos;
    Ref<Object> elevatorPos;
    Ref<Object> lockObject;
    Ref<Object> helpers;
    Ref<Image> firstProduct;
    Ref<Image> secondProduct;
    Color deactiveIconColor{0.4f, 0.4f, 0.45f, 1};
    Ref<Text> floorText;
    Ref<OfficeInformation> office;
    std::vector<Ref<MeshRenderer>> _roof;
    std::vector<Ref<MeshRenderer>> _floor;

    bool IsUnlocked() const { return _data.activationStatus == BuildingFloorSO::Activation::UNLOCK; }
    void Initialize(const BuildingFloorSO& data);
    void SetMaterials(Color material);
    void UnlockAsNewFloor();
    void Select();
    void DeSelect();
};

/// Where the cabin is to ride.
struct BuildingElevatorSO {
    Ref<BuildingFloor> targetFloor;
};

/// The small cabin that rides to a floor.
class BuildingElevator final : public Component {
public:
    static constexpr float kRideSeconds = 2;
    void Initialize(const BuildingElevatorSO& data);
};

/// Which floor the light is to travel to.
struct BuildingSelectedFloorEffectSO {
    Ref<BuildingFloor> floor;
};

/// The light that travels to the chosen floor.
class BuildingSelectedFloorEffect final : public Component {
public:
    Ref<Object> _light; ///< Carries the light; its range is animated here.

    void Initialize(const BuildingSelectedFloorEffectSO& data);
    float GetLightRange() const { return _range; }
    void SetLightRange(float range) { _range = range; }
    void DoMove() {}

private:
    float _range = 1;
};

} // namespace Quillmont
