#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "packages/utility/NamedEnum.h"

namespace Engine {
class AudioSource;
class Data;
} // namespace Engine

namespace Quillmont {

// clang-format off
NAMED_ENUM(AudioType,
    Ambient, PutPaper, CollectPaper, Unlock, Upgrade, CollectMoney, UnlockNextOffice, OpenDoor, CloseDoor, Cash, Whistle,
    Gem, GlassSmash1, GlassSmash2, GlassSmash3, SlidingDoorOpen, SlidingDoorClose, Hacker, MegaDesk, BindingMachine,
    Truck, GoatEatingBook)
// clang-format on

/// One row of the effect table.
struct SoundsInfo {
    explicit SoundsInfo(const Data& data);

    AudioType type;
    AudioClip soundEffect;
};

/// Plays the scene's sound effects, and holds the player's three switches. In a scene without one, effects are silent.
class AudioManager final : public Component {
public:
    static void PlaySoundEffect(AudioType type);
    static void PlaySoundEffect(const AudioClip& clip);
    /// The pitch stays for every later effect.
    static void PlaySoundEffect(const AudioClip& clip, float pitch);
    static void StopSoundEffect();
    /// No clip for a type that has no row.
    static AudioClip GetClip(AudioType type);

    // The switches are on at the start of the program, last across scenes, and are never stored.
    static bool IsMusicOn();
    static bool IsSfxOn();
    static bool IsVibrationOn();
    static void SetMusicOn(bool on);
    static void SetSfxOn(bool on);
    static void SetVibrationOn(bool on);
    /// Vibrates the device, if the player allows it.
    static void Vibrate();

    /// Raised with the mission button, which the zone sounds come and go with.
    static Notification<bool>& ActiveZoneSfx();
    void EnbaleZoneSfx(bool active);

    Ref<AudioSource> soundEffectAudioSource;
    std::vector<SoundsInfo> sounds;
    std::vector<Ref<Object>> sfxZone;

private:
    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace Quillmont
