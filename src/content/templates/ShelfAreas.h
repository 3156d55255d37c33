// The book store's shelves, and the areas that group them by genre.
#pragma once

#include <array>

#include "content/layout/OfficeLayout.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

class BookShelf;
class Office3BookShelf;

/// A shelf of one genre's colours, with its zones and the places where customers stand, not yet in use.
BookShelf& BuildBookShelf(Object& root, BookTypeOffice1 genre);
/// A tall library bookcase whose books stay out of sight; it gives to readers and takes back from workers and the
/// player.
Office3BookShelf& BuildLibraryShelf(Object& root, BookTypeOffice1 genre);

/// Where an area's parts stand, in its own space, which faces +z.
struct AreaPlan {
    std::array<Vec3, 6> shelves; ///< In opening order, a pair for each level.
    Vec3 ring;                   ///< The ring that offers the next level.
    Vec3 sign;
    Vec2 size; ///< Of the plot, which the rug covers.

    /// From a station of the floor plan with the zones "plot" and "upgrade" and the points "shelves" and "sign".
    static AreaPlan Of(const StationLayout& station);
};

/// One genre's shelf area as its unlock zone creates it: three pairs of shelves, one pair in use for each level, with
/// the furnishings, rug and sign that the levels bring, and the ring that offers the next level.
void BuildShelfArea(Object& root, BookTypeOffice1 genre, const AreaPlan& plan);

} // namespace Quillmont
