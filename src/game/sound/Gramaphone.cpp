/*
 * Keeps the prop's animation and note particles in step with the music setting. AudioManager holds
 * that setting and the prop keeps no copy, so both switches write it first and then redraw from
 * it.
 */
#include "game/sound/Gramaphone.h"

#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {
namespace {

constexpr int kPlaying = 1;
constexpr int kStopped = 2;

} // namespace

void Gramaphone::OnEnabled() {
    WhileEnabled(GramControllEvent::OnExecute(), &Gramaphone::GramAnimController);
}

void Gramaphone::OnFirstFrame() {
    // Going through the message redraws the prop once at the start, so it matches the current
    // setting.
    Simulation::Schedule<GramControllEvent>();
}

void Gramaphone::ToggleMusic() {
    AudioManager::IsMusicOn() ? MusicOff() : MusicON();
}

void Gramaphone::MusicON() {
    AudioManager::SetMusicOn(true);
    GramAnimController();
}

void Gramaphone::MusicOff() {
    AudioManager::SetMusicOn(false);
    GramAnimController();
}

void Gramaphone::GramAnimController() {
    const bool playing = AudioManager::IsMusicOn();
    gramAnim->SetInteger("TurnUp", playing ? kPlaying : kStopped);
    if (playing) {
        notesPS->Play();
    } else {
        notesPS->Stop();
    }
}

} // namespace Quillmont
