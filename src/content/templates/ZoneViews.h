// The floor graphics of zones that sell something, styled by assets/data/ZoneViews.json.
#pragma once

#include <vector>

#include "content/layout/OfficeLayout.h"
#include "game/zones/UnlockZoneView.h"

namespace Quillmont {

// Each adds the child "view" at the parent's origin. It is upright for the camera if the parent is not turned.

/// A square with a dashed border, a pictogram and a price band, which fills from the bottom.
UnlockZoneView& AddZoneSquare(Object& parent, float side);
/// A disc whose rim fills clockwise.
UnlockZoneView& AddZoneRing(Object& parent, float diameter);
/// The same for a zone that opens a window, with an icon and no price.
UnlockZoneView& AddWindowRing(Object& parent, float diameter, std::string_view icon);

} // namespace Quillmont
