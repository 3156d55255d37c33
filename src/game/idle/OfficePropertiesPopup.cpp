/*
 * Fills a building's window and starts the trip to its office. `ShowOfficeBuildingDialog` hands
 * the window a fill step that sets the result callback, binds the building and then draws its
 * upgrade step. The upgrade itself is left to the `OfficeUpgradeView`, which calls back so that
 * the map button can follow the new step.
 */
#include "game/idle/OfficePropertiesPopup.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/OfficeUpgradeView.h"
#include "game/localization/LocalizationManager.h"
#include "game/map/Idlemoney.h"
#include "game/map/MapController.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

void OfficePropertiesPopup::OnCreated() {
    WindowWithResult::OnCreated();
    handObj->SetActive(!PlayerprefManager::IsMapOnBoarded());
}

void OfficePropertiesPopup::InitData(OfficeBuildingProperties& properties, Ref<Idlemoney> idleButton) {
    // The heading is the building's own title in the player's language; its map name is a key.
    title->SetText(LocalizationManager::GetTranslatedText(properties.title));
    icon->sprite = Sprite(properties.icon);
    nextScene = properties.officeScene;
    upgrade->building = properties;
    // Payment labels start with the name of the title's object, not with its translated text, so
    // the language does not change them.
    upgrade->labelStem = title->Self().name;
    // The callback may come after the window or the map button has gone, so it holds a `Ref` and
    // tests both before use.
    upgrade->onUpgraded = [self = Ref<OfficePropertiesPopup>(this)] {
        if (self && self->idle) self->idle->SetValuesOnUpgradeBtnClicked();
    };
    idle = idleButton;
    // An office that is not built yet cannot be travelled to.
    const bool reachable = Scenes::Has(nextScene);
    travelBtn->Self().SetActive(reachable);
    comingSoon->SetActive(!reachable);
    if (!reachable) handObj->SetActive(false);
}

void OfficePropertiesPopup::SetUpgradeData() {
    upgrade->SetUpgradeData();
}

void OfficePropertiesPopup::UpgradeButtonsOnClicked(const std::string& type) {
    upgrade->UpgradeButtonsOnClicked(type);
}

void OfficePropertiesPopup::Travel() {
    // The flag is not lowered again in this window, so one window starts one trip at most.
    if (std::exchange(_travelling, true)) return;
    handObj->SetActive(false);
    OfficeBuilding::Travel(nextScene);
}

void WindowHelper::ShowOfficeBuildingDialog(const std::string& title, Ref<Idlemoney> idle,
                                            const OfficePropertiesPopup::OnResult& onResult, WindowShowType rule,
                                            OfficeBuildingProperties& buildingData) {
    // This borrows the arguments by reference, so it must run before the function returns.
    // `InitData` comes before `SetUpgradeData`, which reads the building that it binds.
    const auto fill = [&](OfficePropertiesPopup& popup) {
        popup.FullFill({}, {}, onResult);
        popup.InitData(buildingData, idle);
        popup.SetUpgradeData();
    };
    Show<OfficePropertiesPopup>(WindowType::OfficePropertiesPopUp, rule, fill, title + "OfficeProperties Popup");
}

} // namespace Quillmont
