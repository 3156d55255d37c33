/*
 * Reads a particle effect from JSON and keeps every loaded one by its key. The constructor looks
 * each member up in two tables of pointers to its own fields, then among the special cases, and
 * reports a key that fits none. Load gives out references into the cache, so a file is read on its
 * first request and later calls share the result.
 */
#include "engine/render/ParticleEffect.h"

#include <map>

#include "engine/core/Data.h"
#include "engine/core/Errors.h"
#include "engine/render/Model.h"

namespace Engine {
namespace {

struct LoadedEffects {
    // A map's nodes stay in place, so references from Load hold while more effects are added.
    std::map<std::string, ParticleEffect, std::less<>> byKey;
};

// A single number serves as both ends: 3 gives the range 3 to 3.
Vec2 ReadRange(const Data& value) {
    return value.IsNumber() ? Vec2(value.As<float>()) : value.As<Vec2>();
}

// An empty list is refused because NewParticle picks an element and ColorOf subtracts one from the
// size.
std::vector<Color> ReadColours(const Data& value) {
    if (value.Size() == 0) value.Fail("needs at least one colour");
    return value.As<std::vector<Color>>();
}

/// Each is a model's key, or a small model written in place.
std::vector<SharedMesh> ReadModels(const Data& value) {
    std::vector<SharedMesh> meshes;
    for (const Data& item : value.Items())
        meshes.push_back(item.IsText() ? Model::Load(item.As<std::string>()).whole : Model::Read(item).whole);
    return meshes;
}

} // namespace

ParticleEffect::ParticleEffect(const Data& data) {
    // Writing through these pointers sets the fields of this object; a field that the data leaves
    // out keeps its default.
    const std::map<std::string_view, float*> numbers{
        {"rate", &rate},     {"duration", &duration}, {"radius", &radius},   {"ring", &ring},
        {"spread", &spread}, {"sway", &sway},         {"gravity", &gravity}, {"drag", &drag}};
    const std::map<std::string_view, Vec2*> ranges{
        {"speed", &speed}, {"lifetime", &lifetime}, {"size", &size}, {"spin", &spin}};
    for (const auto& [key, value] : data.Members()) {
        if (numbers.contains(key))
            *numbers.at(key) = value.As<float>();
        else if (ranges.contains(key))
            *ranges.at(key) = ReadRange(value);
        else if (key == "burst")
            burst = value.As<int>();
        else if (key == "loop")
            loop = value.As<bool>();
        else if (key == "playWhenShown")
            playWhenShown = value.As<bool>();
        else if (key == "direction")
            direction = value.As<Vec3>();
        else if (key == "models")
            models = ReadModels(value);
        else if (key == "sprite")
            sprite = Sprite(value.As<std::string>());
        else if (key == "facing")
            facing = value.OneOf<Facing>({{"camera", Facing::Camera}, {"tumble", Facing::Tumble}});
        else if (key == "colours")
            colours = ReadColours(value);
        else if (key == "colourOverLife")
            colourOverLife = ReadColours(value);
        else if (key == "sizeOverLife")
            sizeOverLife = Curve(value);
        else
            value.Fail("is not a key of an effect");
    }
}

const ParticleEffect& ParticleEffect::Load(std::string_view key) {
    auto& loaded = Runtime::Get<LoadedEffects>().byKey;
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    // An exception while reading leaves no entry behind, so the next call tries again.
    return loaded.try_emplace(std::string(key), Data::Load(fmt::format("effects/{}.json", key))).first->second;
}

} // namespace Engine
