#pragma once

namespace Quillmont {

struct Office3Scene;

/// The back room where ancient books are restored and shown, and where the pigman comes to eat them.
void BuildRestoration(Office3Scene& scene);

} // namespace Quillmont
