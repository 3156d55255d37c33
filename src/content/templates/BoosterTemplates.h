#pragma once

#include "game/kernel/OfficeModel.h"

namespace Quillmont {

/// The booster service with its zones, and its badges and banner on the HUD, which is built already. Offers appear
/// on `points`, but the VIP helper's stays at `vipPoint`.
BoosterController& AddBoosters(Object& root, const std::vector<Vec3>& points, const Vec3& vipPoint, OfficeModel& model);

} // namespace Quillmont
