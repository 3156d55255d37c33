#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {
namespace {

struct Ears {
    Ref<Object> object;
};

} // namespace

void AudioSource::Play() {
    Stop();
    if (IsRunning()) Runtime::Get<Audio>().Start(clip, {this, bus}, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (IsRunning()) Runtime::Get<Audio>().Start(shot, {this, bus}, false);
}

void AudioSource::Stop() {
    Runtime::Get<Audio>().StopVoicesOf(*this);
}

float AudioSource::Loudness() const {
    if (range <= 0) return volume;
    const Ref<Object> ears = Runtime::Get<Ears>().object;
    if (!ears) return 0;
    const float offAxis = glm::length(glm::cross(Self().Position() - ears->Position(), ears->Forward()));
    return volume * std::max(0.0f, 1 - offAxis / range);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioListener::OnEnabled() {
    Runtime::Get<Ears>().object = Self();
}

} // namespace Engine
