#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioSource;
class SoundDevice;

enum class AudioBus { Music, Effects };

/// The mixer: two buses whose volumes outlive scenes. It is silent until a device is opened, and falls silent while
/// the program is paused or the runtime suspended.
class Audio final : public System {
public:
    static constexpr float kSilent = -80; ///< Decibels.

    Audio();
    ~Audio() override;

    /// For the real program. A machine without sound is not an error.
    static void OpenDevice();

    static void SetVolume(AudioBus bus, float decibels);
    static float Volume(AudioBus bus);

    /// Plays a clip once on the effects bus, over whatever else is playing. A clip whose file is missing or damaged
    /// raises an error the first time only, and is silent after that.
    static void PlayEffect(const AudioClip& clip);

    /// The keys of the clips started since the last call, except those on a silent bus.
    static std::vector<std::string> TakeLog();

private:
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> source; ///< Absent for a plain effect.
        AudioBus bus = AudioBus::Effects;
    };

    void Run(Phase phase) override;
    void OnPause() override;
    void OnResume() override;

    void Start(const AudioClip& clip, const Voice& voice, bool loop);
    void StopVoicesOf(const AudioSource& source);
    const std::string& FileOf(const AudioClip& clip);
    float GainOf(const Voice& voice) const;
    void FollowPause();

    std::unique_ptr<SoundDevice> _device;
    std::map<int, Voice> _voices; ///< By channel.
    std::map<std::string, std::string> _files;
    std::set<std::string> _unplayable; ///< Keys of clips already reported.
    std::array<float, 2> _volumes{};
    std::deque<std::string> _log;
    bool _programPaused = false;
    bool _devicePaused = false;
};

} // namespace Engine
