#pragma once

namespace Quillmont {

struct Office2Scene;

/// The customers who choose books from the shelves.
void BuildBookCustomers(Office2Scene& scene);

} // namespace Quillmont
