#pragma once

#include "engine/physics/Layer.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class RigidBody;
}

namespace Quillmont {

/// Keeps the player's body on the floor just ahead of it, and never below the height at which it began.
class PlayerGrounderMovement final : public Component {
public:
    void GroundPlayer(const Vec3& rbVelocity, const Vec3& direction);

    LayerMask groundMask{Layer::Ground};
    float velocityMultOrigin = 0; ///< How far along the velocity the floor is looked for.
    float velocityDirOrigin = 0;  ///< The same along the move direction.
    float heightIncrease = 0;     ///< Of the body above the floor.
    float castRadius = 0.25f;

private:
    void OnCreated() override;

    Ref<RigidBody> _body;
    float lowestHeight = 0;
};

} // namespace Quillmont
