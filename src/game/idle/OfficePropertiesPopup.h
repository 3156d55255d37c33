#pragma once

#include <string>

#include "game/kernel/MapRecords.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class Idlemoney;
class OfficeUpgradeView;

/// A map building's window: its idle-income step with the buttons that raise it, and the trip to its office.
class OfficePropertiesPopup final : public WindowWithResult<> {
public:
    void InitData(OfficeBuildingProperties& properties, Ref<Idlemoney> idleButton);
    void SetUpgradeData();
    void UpgradeButtonsOnClicked(const std::string& type);
    /// To the building's office, through the loading window; a second press does nothing.
    void Travel();

    std::string nextScene;
    Ref<Text> title; ///< The building's map name, as the ladder's key has it.
    Ref<Image> icon;
    Ref<OfficeUpgradeView> upgrade;
    Ref<Idlemoney> idle;
    Ref<Button> travelBtn;
    Ref<Object> handObj;    ///< Points at the trip until the map has been introduced.
    Ref<Object> comingSoon; ///< Instead of the trip, to an office that is not built yet.

private:
    void OnCreated() override;
    bool _travelling = false;
};

namespace WindowHelper {
void ShowOfficeBuildingDialog(const std::string& title, Ref<Idlemoney> idle,
                              const OfficePropertiesPopup::OnResult& onResult, WindowShowType rule,
                              OfficeBuildingProperties& buildingData);
}

} // namespace Quillmont
