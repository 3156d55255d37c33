#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The podium with its ring ("leaderboard"), the HUD's badge, and the hidden introduction ("leaderboardOnBoard").
/// Comes after the HUD.
void BuildLeaderBoard(OfficeScene& scene);

} // namespace Quillmont
