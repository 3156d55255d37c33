#pragma once

#include "content/layout/OfficeLayout.h"
#include "engine/scene/Object.h"

namespace Quillmont {

/// Keeps a young office from looking empty: the furniture in `layouts/<office>/sites.json` stands in the place of each
/// station until that is bought.
void AddSites(Object& parent, const OfficeLayout& layout);

} // namespace Quillmont
