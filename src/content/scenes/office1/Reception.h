#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The visitors' corner: the waving greeter, the spawner of customers, and the factories of them and their desk.
void BuildReception(OfficeScene& scene);

} // namespace Quillmont
