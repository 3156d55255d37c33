// Office objects that dress themselves for the chosen decor, and a sound that keeps time with an animation.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine

namespace Quillmont {

/// Colours a mesh by the decor: a material of its own for "environment0.5", "environment1" and "environment2", the
/// default for any other, and the third while fever runs.
class LevelUpMaterial final : public Component {
public:
    void SetMaterial();

    Ref<MeshRenderer> mesh;
    std::array<std::shared_ptr<Material>, 3> levelMaterials;
    std::shared_ptr<Material> defaultMaterial;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

/// Shows one of three objects by the decor: for "environment1", "environment2" and "environment3", else the default
/// one. Without a default it keeps what it shows for other decor, and takes no notice of fever.
class LevelUpObjectInRoom final : public Component {
public:
    void Instantiate();

    std::array<Ref<Object>, 3> levelObjects;
    Ref<Object> currentObject;
    Ref<Object> defaultLevelObject; ///< May be absent.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void Show(Ref<Object> object);
};

/// Plays its clip each time the animation's state passes `t` of its cycle, where it stands.
class PlayAudioClip final : public Component {
public:
    Ref<Animator> animator;
    std::string state; ///< The animator's state that it keeps time with.
    float t = 0.5f;    ///< The point of the cycle, in cycles.
    float modulus = 0; ///< The cycle's length in cycles of the clip; 0 or less plays once, the first time `t` passes.
    AudioClip clip;
    Ref<AudioSource> source;

private:
    void OnUpdate() override;

    float last_t = -1; ///< Where the cycle stood at the last update.
};

} // namespace Quillmont
