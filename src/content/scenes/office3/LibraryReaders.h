#pragma once

namespace Quillmont {

struct Office3Scene;

/// The animals that come in to read: one spawner for each cashier, sharing the office's limit.
void BuildReaders(Office3Scene& scene);

} // namespace Quillmont
