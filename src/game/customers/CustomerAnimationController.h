#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// Shows what a customer is doing, through the animator on the same object. One who waits fidgets now and then.
class CustomerAnimationController final : public Component {
public:
    /// The values of the animator's "State".
    enum class CustomerAnimationType {
        Idle,
        Walk,
        Collect, ///< Standing with arms held out.
        WalkWithPaper,
        Scooter,
        ScooterWithPaper,
        Whistle,
        Sit,
        SitToRead,
    };

    void SetAnimation(CustomerAnimationType type);
    void SetSpeed(float speed);

    Ref<Animator> anim;

private:
    void OnCreated() override;
    Routine PlayRandomIdles();

    bool waitingInLine = false;
};

using CustomerAnimationType = CustomerAnimationController::CustomerAnimationType;

} // namespace Quillmont
