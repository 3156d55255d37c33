#pragma once

#include "content/layout/OfficeLayout.h"

namespace Quillmont {

class MagazinePrinter;
class Printer;

/// A printer with its table, its zones and its upgrade ring, placed around `root` as in `layout`.
Printer& BuildPrinter(Object& root, const StationLayout& layout);
/// The same, worked by a magazine printer that needs no starting.
MagazinePrinter& BuildBoxZonePrinter(Object& root, const StationLayout& layout);

} // namespace Quillmont
