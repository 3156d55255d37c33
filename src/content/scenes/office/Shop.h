#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The office's shop, and the check that keeps adverts off for a player who has bought that. Comes with the HUD.
void BuildShop(OfficeScene& scene);

} // namespace Quillmont
