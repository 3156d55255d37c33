/*
 * Redraws the line from the player to a goal at a fixed interval, with one routine at a time: a
 * new target stops the old one.
 */
#include "game/missions/GuideLineController.h"

#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"

namespace Quillmont {
namespace {

constexpr float kSnapRange = 10;

} // namespace

void GuideLineController::GuideNewTarget(Object& target) {
    ActiveInstance = target;
    _drawing.Stop();
    _drawing = StartRoutine(DrawPath());
}

Routine GuideLineController::DrawPath() {
    const Vec3 target = ActiveInstance->Position();
    // Without a walkable point within range, the goal's own position is used.
    const Vec3 destination = NavMesh::Current().Nearest(target, kSnapRange).value_or(target);
    std::vector<Vec3> corners;
    while (ActiveInstance) {
        NavMesh::Current().FindPath(Player->Position(), destination, corners, Barriers::Avoid);
        for (Vec3& corner : corners) corner.y += PathHeightOffset;
        // If no path is found, the last line stays.
        if (!corners.empty()) Path->points = corners;
        co_await Seconds(PathUpdateSpeed);
    }
}

} // namespace Quillmont
