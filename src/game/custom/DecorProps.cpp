/*
 * Keeps office objects in step with the saved decor and with fever, and plays a sound at a set
 * point of an animation. The decor components listen only while enabled, and each refresh reads
 * the saved id anew, so the order or number of events does not matter to the result. When fever
 * ends, the same refresh brings the chosen look back.
 */
#include "game/custom/DecorProps.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/StaffMessages.h"

namespace Quillmont {
namespace {

std::string ChosenDecor() {
    return CosmeticChoice::Get(CosmeticSlot::Environment);
}

} // namespace

void LevelUpMaterial::OnEnabled() {
    WhileEnabled(InstantiateEnvironmentEvent::OnExecute(), &LevelUpMaterial::SetMaterial);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &LevelUpMaterial::SetMaterial);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { mesh->SetMaterial(levelMaterials[2]); });
}

void LevelUpMaterial::OnFirstFrame() {
    mesh->SetMaterial(defaultMaterial);
    SetMaterial();
}

void LevelUpMaterial::SetMaterial() {
    const std::string id = ChosenDecor();
    // "environment3" has an object of its own, but no material.
    const int level = id == "environment0.5" ? 0 : id == "environment1" ? 1 : id == "environment2" ? 2 : -1;
    mesh->SetMaterial(level < 0 ? defaultMaterial : levelMaterials[size_t(level)]);
}

void LevelUpObjectInRoom::OnEnabled() {
    WhileEnabled(InstantiateEnvironmentEvent::OnExecute(), &LevelUpObjectInRoom::Instantiate);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), [this] {
        if (defaultLevelObject) Instantiate();
    });
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] {
        if (defaultLevelObject) Show(levelObjects[2]);
    });
}

void LevelUpObjectInRoom::OnFirstFrame() {
    for (const Ref<Object>& object : levelObjects) object->Hide();
    Instantiate();
}

void LevelUpObjectInRoom::Instantiate() {
    const std::string id = ChosenDecor();
    // "environment0.5" has a material of its own, but no object.
    const int level = id == "environment1" ? 0 : id == "environment2" ? 1 : id == "environment3" ? 2 : -1;
    // With no match and no default, Show gets the current object itself, hides it and shows it
    // again, so it stays in view.
    Show(level >= 0 ? levelObjects[size_t(level)] : defaultLevelObject ? defaultLevelObject : currentObject);
}

void LevelUpObjectInRoom::Show(Ref<Object> object) {
    if (currentObject) currentObject->Hide();
    currentObject = object;
    if (currentObject) currentObject->Show();
}

void PlayAudioClip::OnUpdate() {
    if (animator->StateName() != state) return;
    const float progress = animator->StateProgress();
    const float v = modulus > 0 ? std::fmod(progress, modulus) : progress;
    // Plays only on the update that crosses `t`. With `t` 0.5 and `modulus` 1, progress of 1.45
    // and then 1.55 gives 0.45 and 0.55, which plays; at 2.05 the value falls to 0.05, ready for
    // the next crossing.
    if (t <= v && t > last_t) source->PlayOneShot(clip);
    last_t = v;
}

} // namespace Quillmont
