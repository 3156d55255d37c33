#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The currency bars along the top and the menu buttons down the right. Below the bars, the left 90 pixels are free
/// for the booster badges and the middle for the mission bar; they go on the object of the record's `mainPanel`.
void BuildHud(Office1Scene& scene);
/// The offline and store-update checks. Comes after the scenery and the player.
void BuildDeviceChecks(Office1Scene& scene);

} // namespace Quillmont
