/*
 * Swaps one audio source between two clips as fever mode starts and ends; neither plays before its
 * message has run.
 */
#include "game/sound/BGMusic.h"

#include "game/kernel/messages/BoosterMessages.h"

namespace Quillmont {

void BGMusic::OnEnabled() {
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { Play(feverClip); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), [this] { Play(mainClip); });
}

void BGMusic::Play(const AudioClip& clip) {
    aSource->clip = clip;
    aSource->Play();
}

} // namespace Quillmont
