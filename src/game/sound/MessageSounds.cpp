// What the messages that only sound do by themselves.
#include "game/kernel/messages/Message.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {

void PlayMessageSound(const AudioClip& clip) {
    AudioManager::PlaySoundEffect(clip);
}

void ChangeHelperSkinEvent::Execute() {
    AudioManager::PlaySoundEffect(AudioType::Upgrade);
}

} // namespace Quillmont
