/*
 * Sets up the sounds of a scene from a data file, and lets other templates tie a clip to an event.
 * Looping sources, for the music and the zones, start when they are enabled; effects are played
 * once on demand. The gramophone is a solid, tappable prop whose taps go to its own component.
 */
#include "content/templates/SoundTemplates.h"

#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/WorldButton.h"
#include "game/sound/AudioManager.h"
#include "game/sound/BGMusic.h"
#include "game/sound/Gramaphone.h"

namespace Quillmont {
namespace {

constexpr Vec3 kGramophoneSize{1.6f, 3.4f, 1.6f};
constexpr Vec3 kHornMouth{0, 3, 0.5f};
constexpr float kGramophoneTurn = 200; ///< Degrees; the horn opens towards the camera.

AudioSource& AddLoop(Object& object, const std::string& clip) {
    auto& source = object.Add<AudioSource>();
    source.clip = AudioClip(clip);
    source.loop = true;
    source.playOnEnable = true;
    return source;
}

// The looping source starts with the main clip. That clip is also kept beside the fever one, so
// that the music can go back to it after a switch.
void AddMusic(Object& object, const Data& tracks) {
    auto& music = object.Add<BGMusic>();
    music.aSource = AddLoop(object, tracks.Get<std::string>("main"));
    music.aSource->bus = AudioBus::Music;
    music.mainClip = music.aSource->clip;
    music.feverClip = AudioClip(tracks.Get<std::string>("fever"));
}

} // namespace

AudioManager& AddSound(Object& root, std::string_view place) {
    const Data data = Data::Load("data/sounds.json");
    Object& object = root.AddChild("sound");
    auto& manager = object.Add<AudioManager>();
    manager.soundEffectAudioSource = object.Add<AudioSource>();
    manager.sounds = data.Get<std::vector<SoundsInfo>>("effects");
    AddMusic(object.AddChild("music"), data["music"]);

    for (const Data& zone : data["zones"][place].Items()) {
        // The clip's name also names the object that carries its source, placed at the zone's own
        // position.
        const auto clip = zone.Get<std::string>("clip");
        Object& spot = object.AddChild(clip, zone.Get<Vec3>("at"));
        AddLoop(spot, clip).range = zone.Get<float>("range");
        manager.sfxZone.emplace_back(spot);
    }
    return manager;
}

void SoundOn(Object& place, Notification<>& event, std::string_view clip, float range) {
    // Each call adds a source of its own, so one place can have several sounds with different
    // ranges.
    auto& source = place.Add<AudioSource>();
    source.range = range;
    // The clip is looked up once, here, and not at each event. The source is captured by reference
    // and also passed as the listener.
    event.Add(source, [&source, sound = AudioClip(std::string(clip))] { source.PlayOneShot(sound); });
}

void AddGramophone(Object& root, const Vec3& position) {
    Object& object = root.AddChild("gramophone", position);
    AddSolid(object, kGramophoneSize);
    // Only the model is turned; the solid stays on the root. The notes hang under the model, so
    // the horn's mouth is given in the model's space and turns with it.
    Object& model = object.AddChild("model").SetLocalEuler({0, kGramophoneTurn, 0});
    AddModel(model, "stations/gramophone");

    auto& gramophone = object.Add<Gramaphone>();
    gramophone.gramAnim = model.Add<Animator>("gramophone");
    gramophone.notesPS = AddEffect(model.AddChild("notes", kHornMouth), "music_notes");
    object.Add<WorldButton>().onTap.Add(gramophone, &Gramaphone::ToggleMusic);
}

} // namespace Quillmont
