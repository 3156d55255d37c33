#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The template of all that comes with the book hall, and the barriers that close the hall until then.
void BuildBookPart(Office1Scene& scene);

} // namespace Quillmont
