#pragma once

#include <string>

#include "game/Quillmont.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class OfficeBuilding;

/// The button over a map building that shows the idle income waiting for its office and collects it. It counts on by
/// itself while the map is open, from what the office had when the map opened.
class Idlemoney final : public Component {
public:
    static constexpr int kFlyingIcons = 5;

    /// Takes the building's step and the office's money.
    void InitValues();
    void DefaultAmount();
    /// After an upgrade: the building's new step.
    void SetValuesOnUpgradeBtnClicked();
    /// Collects: the office's money is emptied, and what the button shows is credited a moment later.
    void TapToEarn();

    int amount = 0;
    int addedValue = 0;
    int capacity = 0;
    Ref<OfficeBuilding> building;
    Ref<Text> showAmount;
    Ref<Image> timerFiller;
    std::string cashSprite = "cash";
    int officeIndex = 0; ///< The office's position in the list of offices.

private:
    void OnFirstFrame() override;
    Routine Count();
    void TakeStep();
    void ShowAmount();
};

} // namespace Quillmont
