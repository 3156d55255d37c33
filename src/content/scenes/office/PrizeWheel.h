#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The prize wheel's stand ("prizeWheel"). Returns its ring with the signs, which is hidden until a mission reveals it.
Object& BuildPrizeWheel(OfficeScene& scene);

} // namespace Quillmont
