#pragma once

#include "content/layout/OfficeLayout.h"

namespace Quillmont {

class PaperToMoneyTable;

// A desk with its workers, equipment, zones and upgrade ring, placed around `root` as in `layout`.
PaperToMoneyTable& BuildDesk(Object& root, const StationLayout& layout);
PaperToMoneyTable& BuildFourDesk(Object& root, const StationLayout& layout);
/// Builds every look that a worker may take, so that a desk bought later only reuses them.
void PrepareWorkerLooks();

} // namespace Quillmont
