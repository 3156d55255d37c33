#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The quest service with the authored lists and chest tracks, and the side-quest banner under the mission bar with
/// its camera and the places it looks at. Comes after the HUD's panel.
void BuildQuests(OfficeScene& scene);

} // namespace Quillmont
