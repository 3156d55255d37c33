/*
 * Shows the offices as floors of a building and loads the one that is chosen. The scene controller
 * schedules ShowFloorEvent in its first frame, and the handler then picks the opening: a delayed
 * switch to the lower camera, or an immediate one. A chosen floor shows its own camera and loads
 * its scene after the flight time. The 3D floors, the cabin and the light are driven separately,
 * by the data handed to their Initialize methods.
 */
#include "game/map/BuildingView.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/startup/SceneLoading.h"

namespace Quillmont {
namespace {

constexpr float kFloorFlightSeconds = 2;
constexpr float kConfettiScale = 5;
constexpr float kLightFadeSeconds = 1;
constexpr float kLightTravelSeconds = 3;

void Tint(const std::vector<Ref<MeshRenderer>>& renderers, Color tint) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->SetTint(tint);
    }
}

} // namespace

// Asks the office manager and not floorStatus. The office must be set, whereas GetFloor skips
// floors that have none.
bool Floor::IsUnlocked() const {
    return OfficeManager::Load().IsOfficeUnlucked(office->officeName);
}

void Floor::GoToFloor() {
    floorCamera->Self().Show();
    // The scene's name is captured now, so the delayed load does not go back to the office for it.
    After(kFloorFlightSeconds, [scene = office->gameScene] { SceneController::LoadSceneAsyncDirect(scene); });
}

// Changes only how the floor looks; IsUnlocked still answers from the office manager.
void Floor::Unlock() {
    lockObject->Hide();
    _renderer->SetTint(normalMaterial);
}

void Building::OnCreated() {
    for (const Ref<Floor>& floor : m_Floors) floor->building = this;
}

Ref<Floor> Building::GetFloor(const std::string& sceneName) const {
    for (const Ref<Floor>& floor : m_Floors) {
        if (floor->office && floor->office->gameScene == sceneName) return floor;
    }
    return nullptr;
}

void MainSceneController::OnCreated() {
    DataManager::Initialized();
}

void MainSceneController::OnEnabled() {
    WhileEnabled(ShowFloorEvent::OnExecute(), &MainSceneController::SetSceneCameras);
}

void MainSceneController::OnFirstFrame() {
    Simulation::Schedule<ShowFloorEvent>();
}

bool MainSceneController::IsLoadedFromLoadingScene() const {
    // With nothing stored the default equals mainScene, so a first visit counts as coming from the
    // loading screen.
    return Store::GetString("last_loaded_scene", mainScene) == mainScene;
}

void MainSceneController::SetSceneCameras() {
    if (IsLoadedFromLoadingScene()) {
        OnLoadFromLoadingScene();
    } else {
        OnLoadFromGameScene();
    }
}

void MainSceneController::OnLoadFromLoadingScene() {
    After(startDelay, [this] { downCamera->Self().Show(); });
}

// Skips the opening move: the upper camera is hidden and the lower one takes over without
// startDelay.
void MainSceneController::OnLoadFromGameScene() {
    upCamera->Self().Hide();
    downCamera->Self().Show();
    downCamera->Snap();
}

void BuildingFloor::Initialize(const BuildingFloorSO& data) {
    // Stored before anything else, because IsUnlocked reads it all through this method.
    _data = data;
    office = OfficeManager::Load().GetOffice(data.index);
    SetMaterials(data.material);
    const bool current = data.selectionStatus == BuildingFloorSO::Selection::CURRENT;
    _callToActionAnimator->SetActive(IsUnlocked());
    if (IsUnlocked() && current) {
        Tween::PunchScale(*_callToActionAnimator, Vec3(0.2f), 1).Loops(Tween::kForever);
    }
    // Has to follow SetMaterials, which tints the same walls. The material therefore lasts on the
    // roof and floor parts, while the walls show whether this is the current floor.
    Tint(_renderer, current ? lightLyer : darkLyer);
    lockObject->SetActive(!IsUnlocked());
    helpers->SetActive(IsUnlocked());
    const Color icons = IsUnlocked() ? Color{1, 1, 1, 1} : deactiveIconColor;
    firstProduct->color = icons;
    secondProduct->color = icons;
    // Without an office the icons keep their sprites, though they have already taken the tint.
    if (office) {
        firstProduct->sprite = Sprite(office->firstProductionIcon);
        secondProduct->sprite = Sprite(office->secondProductionIcon);
    }
    // The index counts from 0 and the sign from 1, so the office at index 0 shows "1".
    floorText->SetText(std::to_string(data.index + 1));
}

void BuildingFloor::SetMaterials(Color material) {
    // The roof list sets how far the loop runs; where another list is shorter or has an empty
    // entry, that entry is skipped.
    for (size_t index = 0; index < _roof.size(); ++index) {
        for (const auto* renderers : {&_renderer, &_roof, &_floor}) {
            if (index < renderers->size() && (*renderers)[index]) (*renderers)[index]->SetTint(material);
        }
    }
}

void BuildingFloor::UnlockAsNewFloor() {
    Object& confetti = Instantiate(Templates::Get("ConfettiParticle"), Self().Position(), kNoRotation);
    // Multiplies the template's own scale, so its proportions stay.
    confetti.SetLocalScale(confetti.LocalScale() * kConfettiScale);
}

void BuildingFloor::Select() {
    Tint(_renderer, lightLyer);
}

void BuildingFloor::DeSelect() {
    Tint(_renderer, darkLyer);
}

void BuildingElevator::Initialize(const BuildingElevatorSO& data) {
    // The target is read once, so the cabin rides to where elevatorPos is at this moment. Both the
    // floor and its elevatorPos must be set.
    Tween::Move(Self(), data.targetFloor->elevatorPos->Position(), kRideSeconds);
}

// Runs three steps in a row, five seconds in all: one to fade out from the present range, three to
// travel at range 0, one to fade in. The range ends at 1, whatever it was before.
void BuildingSelectedFloorEffect::Initialize(const BuildingSelectedFloorEffectSO& data) {
    const auto range = [this](float from, float to) {
        return Tween::Value<float>(*this, from, to, kLightFadeSeconds, [this](float value) { _range = value; });
    };
    Tween::Sequence()
        .Append(range(_range, 0))
        .Append(Tween::Move(*_light, data.floor->lightPos->Position(), kLightTravelSeconds))
        .Append(range(0, 1));
}

} // namespace Quillmont
