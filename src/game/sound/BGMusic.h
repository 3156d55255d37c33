#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Changes the background music for as long as the fever booster runs.
class BGMusic final : public Component {
public:
    Ref<AudioSource> aSource;
    AudioClip mainClip;
    AudioClip feverClip;

private:
    void OnEnabled() override;
    void Play(const AudioClip& clip);
};

} // namespace Quillmont
