#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// Gives the office its factories of printers and desks.
void BuildPaperWork(Office1Scene& scene);

} // namespace Quillmont
