#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace Quillmont {

/// The boss on foot.
class BossFigure : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    float minDistanceToTarget = 2; ///< Kept from the player.

protected:
    /// Walks until he is that near the target, which may move meanwhile, or can get no nearer.
    Routine Chase(Ref<Object> target, float distance);
};

/// The boss who welcomes a new player, and leaves him with the profile walkthrough.
class InitBoss final : public BossFigure {
public:
    Ref<Object> bubble;

private:
    void OnFirstFrame() override;
    Routine Greet();
};

} // namespace Quillmont
