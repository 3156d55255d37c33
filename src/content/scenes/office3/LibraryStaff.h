#pragma once

namespace Quillmont {

struct Office3Scene;

/// The library's shelf workers, who carry the books that readers leave on the desks back to the shelves.
void BuildLibraryStaff(Office3Scene& scene);

} // namespace Quillmont
