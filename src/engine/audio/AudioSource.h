#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip of its own and any number of one-shots. All of them stop when it is disabled.
class AudioSource final : public Component {
public:
    /// Plays `clip` from its start, in place of anything that this source was playing.
    void Play();
    void PlayOneShot(const AudioClip& shot);
    void Stop();

    /// From 0 to 1: the volume, faded by distance.
    float Loudness() const;

    AudioClip clip;
    AudioBus bus = AudioBus::Effects;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1; ///< Read when a sound starts.
    /// Units from the camera's line of sight at which it has faded away; at 0 it is heard everywhere.
    float range = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
