#pragma once

namespace Quillmont {

struct Office3Scene;

/// The shelf groups along the back wall and the reading desks in front of each, with the zones that sell them, which
/// the sort manager offers one after another: a group's shelves, then its desks, then the next group.
void BuildLibraryShelves(Office3Scene& scene);

} // namespace Quillmont
