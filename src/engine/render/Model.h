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
    static const Model& Load(std::string_view key, const Palette& colours = {});
    /// Builds them now, while a scene loads, so that the frame that first shows one only looks it up.
    static void Prepare(std::span<const std::string> keys);
    static Model Read(const Data& data, const Palette& colours = {});

    SharedMesh body;
    std::vector<Part> parts;
    SharedMesh whole; ///< The body and the shown parts at rest.
};

/// A model's bounds at rest, without making an instance.
Bounds ModelBounds(std::string_view key);

} // namespace Engine
