// Where people and prices fall on the screen, for the tests that keep the one off the other.
#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Area.h"
#include "game/Quillmont.h"
#include "game/zones/Unlockzone.h"

namespace Quillmont {

/// A person's outline on screen, from the hem or the toes in front of him to a little over his head.
inline Engine::Area Outline(const Camera& camera, const Vec3& feet) {
    const Vec3 toes{0, 0, -0.6f};
    const Vec3 low = camera.WorldToScreen(feet + toes), high = camera.WorldToScreen(feet + Vec3(0, 3.4f, 0));
    const float halfWidth = camera.WorldToScreen(feet + Vec3(0.7f, 0, 0)).x - low.x;
    return {{low.x - halfWidth, high.y}, {low.x + halfWidth, low.y}};
}

/// The painted squares of the price zones on offer, on screen, with their names.
inline std::vector<std::pair<std::string, Engine::Area>> PricesOnOffer(const Camera& camera) {
    constexpr float kHalfSquare = 2.2f;
    std::vector<std::pair<std::string, Engine::Area>> prices;
    for (const Ref<Unlockzone>& zone : Scenes::FindAll<Unlockzone>()) {
        if (!zone->Self().IsActiveInHierarchy() || zone->IsUnlocked()) continue;
        Engine::Area square{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 pixel(camera.WorldToScreen(zone->Self().Position() + Vec3(corner.x, 0, corner.y) * kHalfSquare));
            square = {glm::min(square.min, pixel), glm::max(square.max, pixel)};
        }
        prices.emplace_back(zone->Self().Parent()->Parent()->name, square);
    }
    return prices;
}

} // namespace Quillmont
