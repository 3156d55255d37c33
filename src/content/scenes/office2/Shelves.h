#pragma once

namespace Quillmont {

struct Office2Scene;

/// The genre areas with their shelves, their upgrades and the area window.
void BuildShelves(Office2Scene& scene);

} // namespace Quillmont
