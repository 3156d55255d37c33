/*
 * Sets off the wave when a body with a `Player` enters, then ignores entries until `waitTime` has
 * passed.
 */
#include "game/hud/WaveCharacter.h"

#include "engine/motion/Animator.h"
#include "game/player/Player.h"

namespace Quillmont {

void WaveCharacter::OnTriggerEnter(Collider& body) {
    if (!canWave || !body.Self().Find<Player>()) return;
    anim->SetTrigger("Wave");
    canWave = false;
    After(waitTime, [this] { canWave = true; });
}

} // namespace Quillmont
