#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// A short burst of confetti, which clears itself away.
void ThrowConfetti(const Vec3& position);

} // namespace Quillmont
