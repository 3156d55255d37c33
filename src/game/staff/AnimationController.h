#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// Shows what the player or a member of staff is doing, through the animator on the same object.
class AnimationController final : public Component {
public:
    /// The values of the animator's "State".
    enum class AnimationType {
        Idle,
        Walk,
        Collect, ///< Standing with a load.
        WalkWithPaper,
        Scooter,
        ScooterWithPaper,
        Whistle,
        Sit,
        LookAtWatch,
        MinigameDrink,
        Pack,
    };

    void SetAnimation(AnimationType type);
    void SetSpeed(float speed);
    void SetDrinkSpeed();
    void ResetDrinkSpeed();
    void PlayPackingAnimation() { SetAnimation(AnimationType::Pack); }
    void StopPackingAnimation() { SetAnimation(AnimationType::Idle); }

    Ref<Animator> anim;

private:
    void OnCreated() override;
};

} // namespace Quillmont
