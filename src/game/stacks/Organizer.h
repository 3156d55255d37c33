// Where the items of a stack lie: columns along x, rows along z, layers along y, spaced by the item's own size.
#pragma once

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// A grid of slots. There are `_page` + 1 layers, and items beyond them share the last.
struct OrganizerBase {
    OrganizerBase() = default;
    /// Reads "row", "col", "page" and "offset"; each may be left out.
    explicit OrganizerBase(const Data& data);

    int FullRawAmount() const { return _row * _col; }

    int _row = 1;
    int _col = 1;
    int _page = 1;
    Vec3 _offset = kZero; ///< Added to the item's size between neighbours.

protected:
    /// The slot's column, layer and row. A count of 0 means a line that never wraps.
    Vec3 Cell(int index) const;
};

/// `kLayerSign` is 1 for a grid that builds upwards and -1 for one that builds downwards.
template <int kLayerSign, bool kUsesOffset>
struct GridOrganizer : OrganizerBase {
    using OrganizerBase::OrganizerBase;

    Vec3 Get3DGridPositionAtIndex(const Vec3& itemSize, const Vec3& firstItemPos, int index) const {
        return firstItemPos + Cell(index) * (itemSize + (kUsesOffset ? _offset : kZero)) * Vec3(1, kLayerSign, 1);
    }
    /// The same grid, mirrored along x.
    Vec3 Get3DGridPositionAtIndexx(const Vec3& itemSize, const Vec3& firstItemPos, int index) const {
        return firstItemPos + Get3DGridPositionAtIndex(itemSize, kZero, index) * Vec3(-1, 1, 1);
    }
};

using PaperOrganizer = GridOrganizer<1, true>;
using CharacterOrganizer = GridOrganizer<1, true>;
using FileOrganizer = GridOrganizer<1, false>;
using RepairableObjectOrganizer = GridOrganizer<1, false>;
// These pile upwards only with a y offset of -2 times the item's height.
using BoxOrganizer = GridOrganizer<-1, true>;
using BookOrganizer = GridOrganizer<-1, true>;
using TokenOrganizer_Model = GridOrganizer<-1, true>;

/// A grid that can also lay its items on rings.
struct ToyOrganizer : GridOrganizer<-1, true> {
    using GridOrganizer::GridOrganizer;

    /// `angle` is the degrees between neighbours.
    Vec3 GetGridPositionAtIndex(const Vec3& centerPos, int index, const Vec3& firstItemPos, float radius, float angle,
                                int countInRow) const;
};

/// Whole-number division, with 0 for a divisor of 0.
inline int QuotientOrZero(int dividend, int divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

} // namespace Quillmont
