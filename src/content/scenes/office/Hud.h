#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The currency bars along the top and the menu buttons down the right. Below the bars, the left 90 pixels are free
/// for the booster badges and the middle for the mission bar; they go on the object of the record's `mainPanel`.
void BuildHud(OfficeScene& scene);
/// The labels and the stream of icons that show what the player collects.
void AddCollectFeedback(OfficeScene& scene);
/// The offline and store-update checks. Comes after the scenery and the player.
void BuildDeviceChecks(OfficeScene& scene);

} // namespace Quillmont
