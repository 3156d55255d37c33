#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Data;

/// How particles are born, move and look: an asset in assets/effects/, whose keys are these fields' names.
/// Each `Vec2` is a range that every particle draws from.
struct ParticleEffect {
    enum class Facing { Camera, Tumble };

    ParticleEffect() = default;
    explicit ParticleEffect(const Data& data);
    static const ParticleEffect& Load(std::string_view key);

    int burst = 0;      ///< Particles at the start.
    float rate = 0;     ///< Particles per second.
    float duration = 0; ///< Seconds that the rate lasts, unless it loops.
    bool loop = false;
    bool playWhenShown = false;

    float radius = 0; ///< Of the ball that they are born in.
    float ring = 0;   ///< If set, they are born on a level circle of this radius, and `direction`'s Z points outwards.
    Vec3 direction = kUp; ///< In the emitter's axes.
    float spread = 0;     ///< Degrees around the direction; 180 is every way.
    Vec2 speed{0};
    Vec2 lifetime{1};
    Vec2 size{1};
    Vec2 spin{0};      ///< Degrees per second.
    float gravity = 0; ///< Units per second squared, downwards.
    float drag = 0;    ///< Per second.
    float sway = 0;    ///< Units that they weave from side to side.

    std::vector<SharedMesh> models; ///< Each particle takes one. With none, it is the sprite.
    Sprite sprite;
    Facing facing = Facing::Camera;
    std::vector<Color> colours{Color()};        ///< Each particle takes one.
    std::vector<Color> colourOverLife{Color()}; ///< Spread evenly; multiplies the particle's own.
    Curve sizeOverLife{{0, 1}};
};

} // namespace Engine
