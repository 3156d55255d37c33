#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The helpers' factories, the HR room and the VIP helper with his lounge. Needs the VIP's ring.
void BuildStaff(Office1Scene& scene);

} // namespace Quillmont
