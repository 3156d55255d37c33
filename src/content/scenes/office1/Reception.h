#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The visitors' corner: the waving greeter, the spawner of customers, and the factories of them and their desk.
void BuildReception(Office1Scene& scene);

} // namespace Quillmont
