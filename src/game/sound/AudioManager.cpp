/*
 * Plays effects through the scene's manager and answers for the music, effects and vibration
 * switches. The static functions reach the manager through a shared state, where the one created
 * last registers itself; without it they play nothing. The music and effects switches have no
 * flags of their own: they are the volumes of their buses, read back when asked, while vibration
 * is a flag in the shared state.
 */
#include "game/sound/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/platform/Device.h"

namespace Quillmont {
namespace {

struct SoundState {
    Ref<AudioManager> instance;
    Notification<bool> activeZoneSfx;
    bool vibrationOn = true;
};

SoundState& State() {
    return Runtime::Get<SoundState>();
}

// Null when there is no manager or it has no source, so callers test the result before using it.
Ref<AudioSource> EffectSource() {
    return State().instance ? State().instance->soundEffectAudioSource : nullptr;
}

void Switch(AudioBus bus, bool on) {
    // The getters call a bus on when its volume is above `kSilent`, so the level for on must stay
    // above it.
    Audio::SetVolume(bus, on ? 0 : Audio::kSilent);
}

} // namespace

SoundsInfo::SoundsInfo(const Data& data)
    : type(EnumNamed<AudioType>(data.Get<std::string>("type"))), soundEffect(data.Get<std::string>("soundEffect")) {}

void AudioManager::OnCreated() {
    State().instance = this;
}

void AudioManager::OnEnabled() {
    WhileEnabled(ActiveZoneSfx(), &AudioManager::EnbaleZoneSfx);
}

void AudioManager::PlaySoundEffect(AudioType type) {
    PlaySoundEffect(GetClip(type));
}

void AudioManager::PlaySoundEffect(const AudioClip& clip) {
    if (const auto source = EffectSource()) source->PlayOneShot(clip);
}

void AudioManager::PlaySoundEffect(const AudioClip& clip, float pitch) {
    if (const auto source = EffectSource()) source->pitch = pitch;
    PlaySoundEffect(clip);
}

void AudioManager::StopSoundEffect() {
    if (const auto source = EffectSource()) source->Stop();
}

AudioClip AudioManager::GetClip(AudioType type) {
    if (!State().instance) return {};
    const auto& sounds = State().instance->sounds;
    // If a type has several rows, the first one counts.
    const auto row = std::ranges::find(sounds, type, &SoundsInfo::type);
    return row == sounds.end() ? AudioClip() : row->soundEffect;
}

bool AudioManager::IsMusicOn() {
    return Audio::Volume(AudioBus::Music) > Audio::kSilent;
}

bool AudioManager::IsSfxOn() {
    return Audio::Volume(AudioBus::Effects) > Audio::kSilent;
}

bool AudioManager::IsVibrationOn() {
    return State().vibrationOn;
}

void AudioManager::SetMusicOn(bool on) {
    Switch(AudioBus::Music, on);
}

void AudioManager::SetSfxOn(bool on) {
    Switch(AudioBus::Effects, on);
}

void AudioManager::SetVibrationOn(bool on) {
    State().vibrationOn = on;
}

void AudioManager::Vibrate() {
    if (IsVibrationOn()) Device::Vibrate();
}

// Kept in the shared state rather than in the manager, so it can be reached when a scene has none.
Notification<bool>& AudioManager::ActiveZoneSfx() {
    return State().activeZoneSfx;
}

void AudioManager::EnbaleZoneSfx(bool active) {
    for (const Ref<Object>& zone : sfxZone) zone->SetActive(active);
}

} // namespace Quillmont
