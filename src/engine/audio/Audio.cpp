/*
 * Turns requests for clips into voices on the sound device and keeps their gain and pause state
 * current. Start resolves the file, logs the key and remembers which source owns the channel. In
 * each Commit phase, Run reapplies the gains, so changes of volume or distance reach sounds
 * already playing. Without a device, clips are still looked up and logged.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Assets.h"

namespace Engine {
namespace {

/// Nobody takes the log in the real program.
constexpr size_t kLogLength = 4096;

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
    Audio& audio = Runtime::Get<Audio>();
    if (!audio._device) audio._device = SoundDevice::Open();
}

void Audio::SetVolume(AudioBus bus, float decibels) {
    Runtime::Get<Audio>()._volumes[size_t(bus)] = decibels;
}

float Audio::Volume(AudioBus bus) {
    return Runtime::Get<Audio>()._volumes[size_t(bus)];
}

void Audio::PlayEffect(const AudioClip& clip) {
    Runtime::Get<Audio>().Start(clip, {}, false);
}

std::vector<std::string> Audio::TakeLog() {
    const auto log = std::exchange(Runtime::Get<Audio>()._log, {});
    return {log.begin(), log.end()};
}

void Audio::Start(const AudioClip& clip, const Voice& voice, bool loop) {
    if (!clip || _unplayable.contains(clip.Key())) return;
    try {
        const std::string& file = FileOf(clip);
        // Logged before the device check, so the log also fills on a machine without sound.
        if (Volume(voice.bus) > kSilent) _log.push_back(clip.Key());
        if (_log.size() > kLogLength) _log.pop_front();
        if (!_device) return;

        const int channel = _device->Play(file, voice.source ? voice.source->pitch : 1, loop, GainOf(voice));
        // Finished voices stay in the map until their channel is reused. Overwriting the entry
        // here keeps StopVoicesOf from halting a newer owner's sound.
        if (channel >= 0) _voices[channel] = voice;
    } catch (const Error&) {
        _unplayable.insert(clip.Key());
        throw;
    }
}

void Audio::StopVoicesOf(const AudioSource& source) {
    for (const auto& [channel, voice] : _voices) {
        if (voice.source.Get() == &source) _device->Stop(channel);
    }
}

const std::string& Audio::FileOf(const AudioClip& clip) {
    std::string& file = _files[clip.Key()];
    if (file.empty()) file = Assets::Path("sounds/" + clip.Key() + ".ogg");
    return file;
}

// Decibels become a linear factor: 0 gives 1, -20 gives 0.1 and -80 gives 0.0001.
float Audio::GainOf(const Voice& voice) const {
    const float busGain = std::pow(10.0f, _volumes[size_t(voice.bus)] / 20);
    return busGain * (voice.source ? voice.source->Loudness() : 1);
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Commit || !_device) return;
    FollowPause();
    for (const auto& [channel, voice] : _voices) {
        if (_device->IsPlaying(channel)) _device->SetGain(channel, GainOf(voice));
    }
}

void Audio::OnPause() {
    _programPaused = true;
    FollowPause();
}

void Audio::OnResume() {
    _programPaused = false;
    FollowPause();
}

void Audio::FollowPause() {
    const bool paused = _programPaused || Runtime::Current().Suspended();
    // The device is told only of changes. While there is none, the exchange is skipped, so a pause
    // already in force is still passed on once one opens.
    if (_device && std::exchange(_devicePaused, paused) != paused) _device->SetPaused(paused);
}

} // namespace Engine
