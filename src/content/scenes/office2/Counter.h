#pragma once

namespace Quillmont {

struct Office2Scene;

/// The counter where each sale is packed and paid, with its cashier.
void BuildCounter(Office2Scene& scene);

} // namespace Quillmont
