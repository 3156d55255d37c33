#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// How a model sits for its portrait.
struct PortraitView {
    float yaw = 25;   ///< Degrees away from straight in front.
    float pitch = 20; ///< Degrees from above.
    float top = 1;    ///< The share of the model's height that is framed, from its top down: 0.6 gives a bust.
    int pixels = 0;   ///< Of the square painted; 0 for the usual 256, enough for an icon at twice its native size.
};

/// A picture, named by its key and cheap to copy. Its pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// "cash" is assets/icons/cash.svg or else assets/pictures/cash.png, "model:items/gem" is that model's portrait,
    /// and "" is no picture. Throws when there is no such asset.
    explicit Sprite(std::string key);
    /// A model on a transparent ground, fitted into a square.
    static Sprite Portrait(const std::string& modelKey, PortraitView view = {});

    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const Sprite&) const = default;
    const std::string& Key() const { return _key; }

    /// The native size in pixels; zero for no picture.
    Vec2 Size() const;
    /// Premultiplied alpha, top row at v = 0; plain white for no picture. The first call changes which textures
    /// are bound.
    const Texture& GetTexture() const;

private:
    std::string _key;
};

} // namespace Engine
