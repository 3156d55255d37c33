#pragma once

namespace Quillmont {

struct Office2Scene;

/// The helpers who carry books from the truck to the storages and from the storages to the shelves.
void BuildStoreStaff(Office2Scene& scene);

} // namespace Quillmont
