// The stations that make boxes of books, or files. Each is built in its own space, to be stood where the layout says.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/kernel/Declarations.h"

namespace Quillmont {

PaperToBoxTable& BuildBinder(Object& root, const StationLayout& layout);
/// `genre` is one of the "genres" of assets/data/BookWork.json.
WhiteBooksToCharBooks& BuildGenreDesk(Object& root, const StationLayout& layout, const Data& genre);
PaperToFileTable& BuildFileDesk(Object& root, const StationLayout& layout);

} // namespace Quillmont
