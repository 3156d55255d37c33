#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class Data;

/// Colours by the names that a model gives them.
using Palette = std::map<std::string, Color, std::less<>>;

/// The geometry of an asset in assets/models/: a body, and named parts that can move. docs/models.md has the format.
struct Model {
    /// How much of a model is built: all of it, as much as shows where it is drawn small, or as much as shows in its
    /// soft shadow, which is the far detail with rounder shapes.
    enum class Detail { Near, Far, Shadow };

    struct Part {
        std::string name;
        int parent = -1; ///< An earlier part, or -1 for the body.
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        bool hidden = false;
        SharedMesh mesh;
    };

    /// Built once per run. `colours` wins over every colour of the same name in the model and those it includes.
    static const Model& Load(std::string_view key, const Palette& colours = {}, Detail detail = Detail::Near);
    /// Builds them now, and the far builds of those that cast with them, while a scene loads, so that the frame that
    /// first shows one only looks it up.
    static void Prepare(std::span<const std::string> keys);
    static Model Read(const Data& data, const Palette& colours = {}, Detail detail = Detail::Near);

    /// The same parts in far detail, built on first use; itself if it is so already, or was not loaded by key.
    const Model& Far() const;
    /// What casts its shadow: with `farShadow` the same parts in a shadow's detail, built on first use, else itself.
    const Model& Caster() const;

    SharedMesh body;
    std::vector<Part> parts;
    SharedMesh whole; ///< The body and the shown parts at rest.
    /// It is drawn in far detail while its bounds span less than this share of the picture's height; never if 0.
    float farBelow = 0;
    /// A simpler build casts its shadow however near it is, where a soft shadow does not show the difference.
    bool farShadow = false;

    // Where it was loaded from.
    std::string key;
    Palette colours;
    Detail detail = Detail::Near;
    mutable const Model* far = nullptr;
    mutable const Model* caster = nullptr;
};

/// A model's bounds at rest, without making an instance.
Bounds ModelBounds(std::string_view key);

} // namespace Engine
