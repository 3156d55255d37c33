#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine {
void AudioSource::Play() {
    Stop();
    if (IsRunning()) Runtime::Get<Audio>().Start(clip, {this, bus}, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    // Out of earshot it would only use up one of the mixer's few channels.
    if (IsRunning() && (range <= 0 || Loudness() > 0)) Runtime::Get<Audio>().Start(shot, {this, bus}, false);
}

void AudioSource::Stop() {
    Runtime::Get<Audio>().StopVoicesOf(*this);
}

float AudioSource::Loudness() const {
    if (range <= 0) return volume;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 0;
    // What lies in the middle of the view is loudest, however far above it the camera hangs.
    const Object& ears = camera->Self();
    const float offAxis = glm::length(glm::cross(Self().Position() - ears.Position(), ears.Forward()));
    return volume * std::max(0.0f, 1 - offAxis / range);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

} // namespace Engine
