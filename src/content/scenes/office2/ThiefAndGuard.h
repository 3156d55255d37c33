#pragma once

namespace Quillmont {

struct Office2Scene;

/// The thief who visits the store, with his schedule and his effects, and the guard's zone and post.
void BuildThiefAndGuard(Office2Scene& scene);

} // namespace Quillmont
