#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The window that presents an upgrade offer, which has no kind.
void RegisterOfferWindows();
/// The offers with the HUD's offer button ("hud/offer"). Comes after the HUD.
void BuildUpgradeOffers(OfficeScene& scene);

} // namespace Quillmont
