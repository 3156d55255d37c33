#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

struct Office2Model;

/// The genres' shelf areas: the templates that the unlock zones make them from, the zones that sell them at the places
/// of layouts/office2/shelves.json, and the items that stand for owning them. Science comes first; the other genres
/// ask for it.
void BuildShelves(OfficeScene& scene, Office2Model& record);

} // namespace Quillmont
