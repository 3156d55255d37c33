/*
 * Turns an item's index in a stack into the place where it lies, on a grid or on rings. Columns
 * fill first, then rows, then layers.
 */
#include "game/stacks/Organizer.h"

#include <algorithm>

namespace Quillmont {
namespace {

constexpr float kRingLayerHeight = 0.22f;

int Remainder(int dividend, int divisor) {
    return divisor == 0 ? dividend : dividend % divisor;
}

int ClampLayer(int layer, int page) {
    return layer < 0 ? 0 : std::min(layer, page);
}

} // namespace

OrganizerBase::OrganizerBase(const Data& data)
    : _row(data.Get("row", 1)),
      _col(data.Get("col", 1)),
      _page(data.Get("page", 1)),
      _offset(data.Get("offset", kZero)) {}

Vec3 OrganizerBase::Cell(int index) const {
    const int line = QuotientOrZero(index, _col);
    return {Remainder(index, _col), ClampLayer(QuotientOrZero(line, _row), _page), Remainder(line, _row)};
}

Vec3 ToyOrganizer::GetGridPositionAtIndex(const Vec3& centerPos, int index, const Vec3& firstItemPos, float radius,
                                          float angle, int countInRow) const {
    // The z of firstItemPos is read as the starting angle in radians, not as a place.
    const float turn = firstItemPos.z + glm::radians(float(index) * angle);
    const auto layer = float(ClampLayer(QuotientOrZero(index, countInRow), _page));
    // Layers go down by 0.22 plus the y offset, so an offset of -0.44 makes them rise by 0.22.
    return centerPos + Vec3(-radius * std::sin(turn), -(kRingLayerHeight + _offset.y) * layer, radius * std::cos(turn));
}

} // namespace Quillmont
