#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/Quillmont.h"
#include "game/kernel/MapRecords.h"
#include "packages/events/Simulation.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class LocalizationTextMeshProComponent;

/// The panel of the road from the office the map was opened from to the next one, and the way back.
class MilestoneController final : public Component {
public:
    static Ref<MilestoneController>& Instance() { return Simulation::GetModel<Ref<MilestoneController>>(); }

    Ref<Object> mileStoneObj;
    Ref<Image> startPoint;
    Ref<Image> endPoint;
    Ref<Image> filler;
    Ref<Object> pointsParent;
    Template pointTemplate; ///< Has a `MilestoneButton`, and its picture in "tile/icon".
    Ref<Object> cashtarget; ///< Where collected idle income flies to.
    Ref<Object> initPos;    ///< Where it flies from.
    Ref<CurrencyAnim> cAnim;
    Ref<Object> backBtn;
    Ref<Object> missionBack; ///< Dims the city while the road is presented.
    const MilestonesGroup* currentMileStone = nullptr;
    Ref<OfficeBuildingProperties> CurrentBuilding;
    std::vector<Ref<Object>> pointsObj;
    std::function<void()> endMilestonMissionAction;

    void InitData();
    /// Presents the first road, filling it point by point, then calls `end`.
    Routine OnBoarding(std::function<void()> end);
    void ShowPoints(float fill, std::function<void()> end);
    /// Back to the office the map was opened from.
    void BackButton();

private:
    void OnCreated() override { Instance() = this; }
    void OnFirstFrame() override;
    /// The points of the road, each showing whether it is done; the done ones, in order.
    std::vector<Ref<Object>> FillPoints(const MilestonesGroup& route, bool showDone);
    /// Done so far over all that opens the next office; full only when it is open.
    static float FillOf(const MilestonesGroup& route);
};

/// A point of the road; a tap says what it asks for.
class MilestoneButton final : public Component {
public:
    Ref<LocalizationTextMeshProComponent> description;
    Ref<Object> tooltip;

    void OnClickedMilestoneBtn();
};

/// Says that a building of the map is not open yet, and why.
class ClosedOfficePopup final : public WindowWithResult<> {
public:
    Ref<Text> titleT;
    Ref<Text> description;
    Ref<Image> officeImage;

    void InitData(const std::string& title, const std::string& content, const std::string& icon);
};

namespace WindowHelper {
void ShowClosedOfficeDialog(const std::string& title, const std::string& content, WindowShowType rule,
                            const std::string& icon);
} // namespace WindowHelper

} // namespace Quillmont
