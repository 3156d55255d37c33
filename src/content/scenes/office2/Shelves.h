#pragma once

namespace Quillmont {

struct Office2Scene;

/// The genres' shelf areas: the templates that the unlock zones make them from, laid out on the plan's plots, and the
/// zones that sell them. Science comes first; the other genres ask for it.
void BuildShelves(Office2Scene& scene);

} // namespace Quillmont
