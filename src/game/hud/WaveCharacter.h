#pragma once

#include "game/stacks/Zone.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// Greets the player who comes near, and then rests for a moment.
class WaveCharacter final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;

    Ref<Animator> anim;
    float waitTime = 3; ///< Seconds.

private:
    bool canWave = true;
};

} // namespace Quillmont
