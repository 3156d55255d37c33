#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

/// The loudspeaker: a fixed set of channels that each play one decoded sound file.
class SoundDevice {
public:
    static constexpr int kChannels = 32;

    /// Null on a machine without sound.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();

    /// Returns the channel, or -1 when all are busy. Throws if the file cannot be decoded.
    int Play(const std::filesystem::path& file, float pitch, bool loop, float gain);
    void SetGain(int channel, float gain);
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void SetPaused(bool paused);

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Sound {
        std::vector<short> repitched; ///< Backs the chunk when the pitch is not 1.
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };

    SoundDevice() = default;
    Mix_Chunk& Decoded(const std::filesystem::path& file, int pitchPercent);

    std::map<std::pair<std::filesystem::path, int>, Sound> _sounds;
};

} // namespace Engine
