#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Quillmont {

/// A prop that shows whether the music is on, and switches it when tapped.
class Gramaphone final : public Component {
public:
    void ToggleMusic();
    void MusicON();
    void MusicOff();

    Ref<Animator> gramAnim;
    Ref<ParticleSystem> notesPS;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void GramAnimController();
};

} // namespace Quillmont
