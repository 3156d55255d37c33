#pragma once

#include <functional>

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

/// Scales its object with the player's distance from `centre` (its parent, unless set), along the ground: whole at
/// `whole` and gone at `gone`, either way round, so that a sign gives way to the player or shows only near him. While
/// it is gone, `shown` is switched off too, if set.
class ScaledByThePlayersDistance final : public Component {
public:
    float whole = 5;
    float gone = 2.5f;
    Ref<Object> centre, shown;

private:
    void OnLateUpdate() override;
};

/// Gives the view its bobbing arrow, the marker at the screen's edge and the rig for its glance.
void AddPointer(StepView& view);
/// Needs the player. It starts hidden.
void AddGuideLine(Object& root, OfficeModel& model);
/// A bobbing arrow over a place where the player is wanted now and then, such as behind a counter; hidden.
Object& AddStandHereArrow(Object& parent, const Vec3& at);
/// It starts hidden.
MissionBar& AddMissionBar(Object& hud);
/// A tapping hand whose fingertip is at the returned object's place, pointing from the left where the screen's right
/// edge would cut it. It takes no touches.
Object& AddTutorialHand(UiParent parent, int sortingOrder);

/// Dims the game above the HUD and introduces one of its buttons: a lit copy of the button, and a card with a picture,
/// a few words and a "Show me" button of its own, at which a hand taps. `tapped` wires each of the two buttons.
void AddButtonIntroduction(Object& root, std::string name, const Object& hudButton, Sprite icon, Sprite picture,
                           TextId words, const std::function<void(Button& button)>& tapped);

} // namespace Quillmont
