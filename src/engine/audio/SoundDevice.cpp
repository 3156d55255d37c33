/*
 * Plays sound files through SDL_mixer, with pitch changes made by resampling. Play rounds the
 * pitch to a whole percentage, and Decoded caches one chunk for each pair of file and percentage.
 * Repitched chunks are derived from the cached chunk at normal pitch, so a file is decoded once
 * however many pitches it is played at.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 32000;
constexpr int kBufferSamples = 512;
constexpr int kMono = 1;
constexpr int kNormalPitch = 100;
constexpr int kLowestPitch = 25;
constexpr int kHighestPitch = 400;

// Steps through the source and interpolates between neighbours. With step 0.5, the samples 0, 100,
// 200 become 0, 50, 100, 150. The loop ends while index + 1 is still inside, so an empty chunk
// yields nothing.
std::vector<short> Resampled(const Mix_Chunk& chunk, double step) {
    const std::span source(reinterpret_cast<const short*>(chunk.abuf), chunk.alen / sizeof(short));
    std::vector<short> samples;
    for (double at = 0; at + 1 < static_cast<double>(source.size()); at += step) {
        const auto index = static_cast<size_t>(at);
        samples.push_back(static_cast<short>(std::lerp(source[index], source[index + 1], at - std::floor(at))));
    }
    return samples;
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No format changes are allowed, so that decoded sounds are always 16-bit mono.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with the tick count, so a pause in the first millisecond would not hold.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
    // The chunks must be freed while the mixer is still open.
    _sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

int SoundDevice::Play(const std::filesystem::path& file, float pitch, bool loop, float gain) {
    // A pitch of 1.234 becomes 123, and 0.1 is raised to 25. Rounding also limits how many
    // variants the cache can hold.
    const int percent = std::clamp(static_cast<int>(std::lround(pitch * kNormalPitch)), kLowestPitch, kHighestPitch);
    Mix_Chunk& chunk = Decoded(file, percent);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return channel;
    // Set before playing, or the sound would begin at the volume left by the channel's last one.
    SetGain(channel, gain);
    return Mix_PlayChannel(channel, &chunk, loop ? -1 : 0);
}

void SoundDevice::SetGain(int channel, float gain) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SoundDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

bool SoundDevice::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void SoundDevice::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Mix_Chunk& SoundDevice::Decoded(const std::filesystem::path& file, int pitchPercent) {
    // References into a std::map survive insertions, so this one stays valid when the recursive
    // call below adds the entry for normal pitch.
    Sound& sound = _sounds[{file, pitchPercent}];
    if (sound.chunk) return *sound.chunk;

    if (pitchPercent == kNormalPitch) {
        sound.chunk.reset(Mix_LoadWAV(file.c_str()));
    } else {
        sound.repitched = Resampled(Decoded(file, kNormalPitch), static_cast<double>(pitchPercent) / kNormalPitch);
        // SDL_mixer does not copy these samples, so the vector must stay unchanged for as long as
        // the chunk exists.
        sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.repitched.data()),
                                            static_cast<Uint32>(sound.repitched.size() * sizeof(short))));
    }
    // The entry stays behind without a chunk, so a later call tries to load again.
    if (!sound.chunk) Raise("{}: {}", file.string(), Mix_GetError());
    return *sound.chunk;
}

} // namespace Engine
