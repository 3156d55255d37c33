/*
 * Answers what the map's other parts ask about roads and buildings, and turns taps on buildings
 * into windows or travel. The controller registers itself on creation, so components can look it
 * up from their first frame on. A building first sets up its record, then chooses its signs, and
 * later opens either its own window or the closed notice. Travel stores the chosen office before
 * the loading window opens.
 */
#include "game/map/MapController.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/idle/OfficePropertiesPopup.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/map/Idlemoney.h"
#include "game/map/MapCamera.h"
#include "game/map/MilestoneController.h"
#include "game/windows/WindowHelper.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {

const MilestonesGroup* MapController::GetCurrentMileStone() const {
    return data.GetRouteFrom(PlayerprefManager::GetCurrentOfficeName());
}

const MilestonesGroup* MapController::GetFirstMileStone() const {
    return data.GetRouteFrom(NameOf(OfficeNameInMap::newyork));
}

Ref<OfficeBuildingProperties> MapController::GetCurrentBuilding() const {
    return data.GetBuilding(PlayerprefManager::GetCurrentOfficeName());
}

Ref<OfficeBuildingProperties> MapController::GetFirstBuilding() const {
    return data.GetBuilding(NameOf(OfficeNameInMap::newyork));
}

void MapController::OnCreated() {
    Instance() = this;
}

void MapController::OnFirstFrame() {
    LocalizationManager::Initialized();
}

void MapController::OnUpdate() {
    // Only the registered controller advances the bus, so two maps alive at once would not tick it
    // twice.
    if (IsCurrent()) Simulation::Tick();
}

void MapController::OnDisabled() {
    // If a newer map has already registered itself, its entry must not be wiped by the old one
    // leaving.
    if (IsCurrent()) Instance() = nullptr;
}

void OfficeBuilding::OnFirstFrame() {
    properties->SetValue();
    properties->upgradeController.SetValue(properties->officeName);
    const bool here = properties->officeName == PlayerprefManager::GetCurrentOfficeName();
    // These lines only ever show things, so boards and button have to start hidden. An open
    // building elsewhere gets just the button, and the current one gets boards[0] and no button.
    if (!properties->isUnlock) boards[1]->Show();
    if (here) boards[0]->Show();
    if (idleBtn && !here && properties->isUnlock) idleBtn->Self().Show();
}

void OfficeBuilding::OnTapped() {
    // Releasing a drag over a building must not open it. Without a camera in the scene the tap
    // counts.
    if (const Ref<CameraMove> camera = Scenes::Find<CameraMove>(); camera && camera->HasDragged()) return;
    if (!properties->isUnlock) {
        WindowHelper::ShowClosedOfficeDialog(LocalizationManager::GetTranslatedText(properties->title),
                                             LocalizationManager::GetTranslatedText(properties->description),
                                             WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, properties->icon);
        return;
    }
    WindowHelper::ShowOfficeBuildingDialog(properties->officeName, idleBtn, {},
                                           WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, *properties);
}

void OfficeBuilding::Travel(const std::string& scene) {
    PlayerprefManager::SetOfficeName(scene);
    // The check keeps the introduction from being ended, and its analytics sent, a second time.
    if (scene == NameOf(OfficeName::Office1) && !PlayerprefManager::IsMapOnBoarded()) {
        if (const Ref<MapOnBoarding>& onBoarding = MapOnBoarding::Instance()) onBoarding->EndOnBoarding();
    }
    WindowHelper::ReportOpening("Go To" + scene + " By EnterButton");
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::OVER_CURRENT);
}

void OfficeBoard::OnEnabled() {
    // Follows revenue changes only while enabled; the first frame fills in the text before any
    // event has come.
    WhileEnabled(RevenueUpdated::OnExecute(), &OfficeBoard::Refresh);
}

void OfficeBoard::Refresh() {
    totalRevenueTxt->SetText(UIExtension::GetNumber(float(Revenue::GetTotalRevenue())));
}

} // namespace Quillmont
