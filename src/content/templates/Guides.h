#pragma once

#include "engine/render/Sprite.h"
#include "game/kernel/OfficeModel.h"
#include "game/localization/LocalizationManager.h"
#include "game/missions/StepView.h"

// What shows the player the way.

namespace Engine {
class Button;
class UiParent;
} // namespace Engine

namespace Quillmont {

class MissionBar;

/// Gives the view its bobbing arrow, the marker at the screen's edge and the rig for its glance.
void AddPointer(StepView& view);
/// Needs the player. It starts hidden.
void AddGuideLine(Object& root, OfficeModel& model);
/// It starts hidden.
MissionBar& AddMissionBar(Object& hud);
struct IntroductionParts {
    Button& feature; ///< Stands on the HUD's button.
    Button& open;    ///< On the card; it does what the other does.
};

/// Introduces a button of the HUD over a dimmer: a copy of the button, at which a hand taps, and below it a card with a
/// picture, a text and a button that reads "Show me".
IntroductionParts AddIntroduction(Object& root, std::string name, const Object& hudButton, Sprite icon, float cardTop,
                                  Sprite picture, float pictureSize, TextId text);
/// A tapping hand whose fingertip is at the returned object's place, pointing from the left where the screen's right
/// edge would cut it. It takes no touches.
Object& AddTutorialHand(UiParent parent, int sortingOrder);

} // namespace Quillmont
