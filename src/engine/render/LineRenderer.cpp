/*
 * Turns a path of world points into flat quads: one joined band, or a row of sprites that slides
 * towards the path's end. Draw opens the batch and picks between the two by whether a sprite is
 * set.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

constexpr float kLeastSpacing = 0.05f;
constexpr float kSharpestMitre = 0.5f; ///< The cosine of half a turn; sharper corners are cut short.

Vec3 LeftOf(Vec3 direction) {
    return Normalized(glm::cross(direction, kUp));
}

float LengthOf(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// Past either end it stays at that end. With legs of 3 and 4, a distance of 5 lies 2 along the
// second leg.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        if (distance < leg) return MoveTowards(points[i - 1], points[i], std::max(distance, 0.f));
        distance -= leg;
    }
    return points.back();
}

} // namespace

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(Bounds::Around(point, {width, 0, width}));
    return bounds;
}

void LineRenderer::Draw(DrawList& list) const {
    if (points.size() < 2) return;
    list.BeginQuads(sprite.GetTexture(), points.front(), order);
    sprite ? DrawPictures(list) : DrawBand(list);
}

void LineRenderer::DrawBand(DrawList& list) const {
    const auto side = [&](size_t i) {
        const Vec3 before = i > 0 ? LeftOf(points[i] - points[i - 1]) : kZero;
        const Vec3 after = i + 1 < points.size() ? LeftOf(points[i + 1] - points[i]) : kZero;
        const Vec3 mitre = Normalized(before + after);
        // Dividing by the cosine of half the turn keeps the band's width through a corner: at
        // width 1, a right angle gives 0.5 / 0.71 = 0.71. At the path's ends the missing neighbour
        // is zero, so the other's cosine of 1 wins.
        return mitre * (width / 2 / std::max({glm::dot(mitre, before), glm::dot(mitre, after), kSharpestMitre}));
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = side(i - 1), to = side(i);
        list.AddQuad({points[i - 1] + from, points[i] + to, points[i] - to, points[i - 1] - from}, color);
    }
}

void LineRenderer::DrawPictures(DrawList& list) const {
    const float length = LengthOf(points), step = std::max(spacing, kLeastSpacing);
    const float halfLength = width / 2 * sprite.Size().x / sprite.Size().y;
    // Counted from the end, so that the pictures stay put while the start follows someone who walks.
    const float last = step - float(std::fmod(Time::Now() * scrollSpeed, step));
    // With length 10, step 2 and a scroll of 0.5, the pictures stand at 8.5, 6.5 and so on down to
    // 0.5.
    for (float along = length - last; along > 0; along -= step) {
        const Vec3 ahead = Normalized(PointAlong(points, along + halfLength) - PointAlong(points, along - halfLength));
        // Pictures shrink within a step of either end, so that none pops in or out when the scroll
        // wraps.
        const float grown = Clamp01(std::min(along, length - along) / step);
        list.AddQuad(PointAlong(points, along), ahead * halfLength * grown, LeftOf(ahead) * (width / 2 * grown), color);
    }
}

} // namespace Engine
