#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class LineRenderer;
}

namespace Quillmont {

/// Draws the way from the player to a goal on the floor, for as long as its object is shown.
class GuideLineController final : public Component {
public:
    /// A target that moves later is not followed.
    void GuideNewTarget(Object& target);

    Ref<Object> Player;
    Ref<LineRenderer> Path;
    float PathHeightOffset = 1.25f;
    float PathUpdateSpeed = 0.25f; ///< Seconds between two paths.
    Ref<Object> ActiveInstance;

private:
    Routine DrawPath();

    RoutineHandle _drawing;
};

} // namespace Quillmont
