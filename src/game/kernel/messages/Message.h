// The bases of the game's messages. A message with an `Execute` of its own acts before its handlers run.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/kernel/Declarations.h"
#include "game/kernel/Kinds.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

template <class T>
using Message = Simulation::Event<T>;

void PlayMessageSound(const AudioClip& clip);

/// A message that plays its clip, if the sender set one.
template <class T>
struct SoundMessage : Message<T> {
    AudioClip clip;

    void Execute() final {
        if (clip) PlayMessageSound(clip);
    }
};

} // namespace Quillmont
