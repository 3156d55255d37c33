#pragma once

namespace Quillmont {

struct Office2Scene;

/// The toy corner beyond the store's right wall: its shelves, the receive area that stocks them, the toy truck's run
/// and the toy customers.
void BuildToyCorner(Office2Scene& scene);

} // namespace Quillmont
