#pragma once

namespace Quillmont {

struct Office2Scene;

/// The book truck, the store's door and the storages.
void BuildSupply(Office2Scene& scene);

} // namespace Quillmont
