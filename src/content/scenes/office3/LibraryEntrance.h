#pragma once

namespace Quillmont {

struct Office3Scene;

/// The front door that opens for whoever comes, and the doorway on the pavement that leads back to the book store.
void BuildEntrance(Office3Scene& scene);

} // namespace Quillmont
