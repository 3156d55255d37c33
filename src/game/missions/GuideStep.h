#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

#include <functional>
#include <vector>

namespace Quillmont {

/// Calls on scene objects, made in order.
using ActionList = std::vector<std::function<void()>>;

void RunActions(const ActionList& actions);

/// What a mission and a tutorial step share: where they point, when they are due, and what they switch on.
struct GuideStep {
    void SetJustInObjects(bool shown) const;
    /// Leaves alone an object that carries an unlock zone whose item is owned.
    void SetAfterObjects(bool shown) const;
    /// Whether the lifetime revenue has reached `totalRevenue`.
    bool IsDue() const;

    Ref<Object> tutorialPoint;   ///< Where the pointer stands; may be absent.
    bool cameraMovement = true;  ///< The camera glances at the point.
    float befourTutWaitTime = 0; ///< Seconds from being due to being shown.
    int totalRevenue = 0;
    std::vector<Ref<Object>> ShowJustInThisTutorialObj; ///< Shown from its start until the scene ends.
    std::vector<Ref<Object>> ShowAfterThisTutorial;     ///< Shown from its start for good.
    ActionList actionBeforeArraiveTut;                  ///< At every scene start while it is not done.
    ActionList actionAfterArriveTut;                    ///< At its start, and at every scene start once it is done.
    ActionList actionJustInTut;                         ///< At its start only.
};

} // namespace Quillmont
