#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The decor packs, the manager that shows the chosen one, and the HUD's button to the customisation window. Returns
/// the button's introduction.
Object& BuildDecor(Office1Scene& scene);

} // namespace Quillmont
