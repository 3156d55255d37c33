// The book store's shelves, and the areas that group them by genre.
#pragma once

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

class BookShelf;

/// A shelf of one genre's colours, with its zones and the places where customers stand, not yet in use.
BookShelf& BuildBookShelf(Object& root, BookTypeOffice1 genre);
/// One genre's shelf area as its unlock zone creates it: three pairs of shelves, one pair in use for each level, with
/// the furnishings, rug and sign that the levels bring, and the ring that offers the next level.
void BuildShelfArea(Object& root, BookTypeOffice1 genre);

} // namespace Quillmont
