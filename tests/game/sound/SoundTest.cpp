/*
 * Checks sounds by the names that Audio logs, with a whole game running in Play. Each TakeLog
 * returns what was logged since the last one, so a test takes the log once to discard start-up
 * sounds and again to compare.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/sound/AudioManager.h"
#include "game/sound/Gramaphone.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Sound, TheOfficeStartsItsMusicAndFeverChangesIt) {
    Play play;
    play.Wait(0.1);
    EXPECT_THAT(Audio::TakeLog(), Contains("music_main").Times(1));
    Simulation::Schedule<ActiveFeverModeEvent>();
    // Ends the fever 0.1 s after it began, inside the wait of 0.2 s, so the log holds both the
    // fever music and the return to the main one.
    Simulation::Schedule<DeactiveFeverModeEvent>(0.1f);
    play.Wait(0.2);
    EXPECT_THAT(Audio::TakeLog(), IsSupersetOf({"music_fever", "music_main"}));
}

TEST(Sound, EveryRowOfTheTablePlaysAndATypeWithoutOneIsSilent) {
    Play play;
    Audio::TakeLog();
    AudioManager::PlaySoundEffect(AudioType::Ambient);
    AudioManager::PlaySoundEffect(AudioType::Unlock);
    EXPECT_THAT(Audio::TakeLog(), ElementsAre("unlock"));
    for (const SoundsInfo& row : Scenes::Find<AudioManager>()->sounds) {
        EXPECT_NO_THROW(AudioManager::PlaySoundEffect(row.type));
    }
}

TEST(Sound, TappingTheGramophoneSwitchesTheMusicAcrossScenesButNotRestarts) {
    Play play;
    // Searches anew each time, because loading a scene or restarting replaces the object.
    const auto gramophone = [] { return Scenes::Find<Gramaphone>(); };
    const Ref<CameraRig> rig = Scenes::Find<CameraRig>();
    // Brings the gramophone into view, since the tap needs its position on the screen.
    rig->follow = rig->lookAt = gramophone()->Self();
    play.Wait(2);
    play.Tap(Vec2(Camera::Main()->WorldToScreen(gramophone()->Self().Position() + kUp)));
    EXPECT_EQ(Audio::Volume(AudioBus::Music), Audio::kSilent);
    EXPECT_FALSE(gramophone()->notesPS->IsEmitting());

    Scenes::Load("Office1");
    play.Wait(0.1);
    EXPECT_FALSE(gramophone()->notesPS->IsEmitting());
    play.Restart();
    play.Wait(0.1);
    EXPECT_TRUE(gramophone()->notesPS->IsEmitting());
}

} // namespace
} // namespace Quillmont
