/*
 * Checks sounds against SDL_mixer's own channels and the log that Audio keeps. A test starts a
 * runtime, opens a device by driver name, plays through Audio or an AudioSource, and then reads
 * the mixer or the log. The dummy driver lets the mixer run without sound hardware.
 */
#include <SDL_hints.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

constexpr int kAllChannels = -1;

// SDL picks the driver when audio starts, so the hint has to come first. The override priority
// makes it win over an environment variable.
void OpenDevice(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    Audio::OpenDevice();
}

TEST(Audio, WithoutADeviceStillLogsWhatWouldBeHeard) {
    TestRuntime runtime;
    OpenDevice("absent");
    Audio::PlayEffect(AudioClip("pop"));
    Audio::PlayEffect({});
    Audio::SetVolume(AudioBus::Effects, Audio::kSilent);
    Audio::PlayEffect(AudioClip("cash"));
    // The empty clip and the one on the silent bus leave no entry.
    EXPECT_THAT(Audio::TakeLog(), testing::ElementsAre("pop"));
    EXPECT_THROW(Audio::PlayEffect(AudioClip("no_such_sound")), Error);
    EXPECT_NO_THROW(Audio::PlayEffect(AudioClip("no_such_sound"))) << "a missing sound is reported once";
    EXPECT_THAT(Audio::TakeLog(), testing::IsEmpty());
}

TEST(Audio, ALoopFollowsItsBusItsPitchTheAdvertAndItsSource) {
    TestRuntime runtime;
    OpenDevice("dummy");
    auto& source = runtime.Spawn([](Object&) {}).Add<AudioSource>();
    source.clip = AudioClip("pop");
    source.bus = AudioBus::Music;
    source.loop = true;
    source.Play();
    // The length is in bytes, so at pitch 2 the same sound takes half as many.
    const double normalLength = Mix_GetChunk(0)->alen;
    source.pitch = 2;
    source.Play();
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    EXPECT_NEAR(Mix_GetChunk(0)->alen, normalLength / 2, 4);
    // A volume of -1 asks for the current one without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    Audio::SetVolume(AudioBus::Music, Audio::kSilent);
    Runtime::Current().SetSuspended(true);
    runtime.Frames();
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Mix_Paused(0));
    Runtime::Current().SetSuspended(false);
    runtime.Frames();
    EXPECT_FALSE(Mix_Paused(0));

    source.Self().Hide();
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST(Audio, ADamagedSoundIsReportedOnceAndThenSilent) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() + "/sounds");
    // OggS is how an Ogg page begins, so the file looks right at first and fails further in.
    std::ofstream(assets.Path() + "/sounds/broken.ogg") << "OggS and then nothing that can be heard";
    TestRuntime runtime({.assetFolders = {assets.Path()}});
    OpenDevice("dummy");
    EXPECT_THROW(Audio::PlayEffect(AudioClip("broken")), Error);
    EXPECT_NO_THROW(Audio::PlayEffect(AudioClip("broken")));
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST(Audio, DecodesEveryShippedSound) {
    TestRuntime runtime;
    OpenDevice("dummy");
    for (const std::string& key : Assets::List("sounds", ".ogg")) {
        // Frees channel 0 for the next sound, since that is the channel looked at below.
        Mix_HaltChannel(kAllChannels);
        Audio::PlayEffect(AudioClip(key));
        EXPECT_GT(Mix_GetChunk(0)->alen, 0u) << key;
    }
}

} // namespace
} // namespace Engine
