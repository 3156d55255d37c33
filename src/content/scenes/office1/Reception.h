#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The visitors' corner: the waving greeter, the spawner of customers, and the factories of them and their desk.
void BuildReception(Office1Scene& scene);

/// The podium with its ring ("leaderboard"), the HUD's badge, and the hidden introduction ("leaderboardOnBoard").
/// Comes after the HUD.
void BuildLeaderBoard(Office1Scene& scene);

} // namespace Quillmont
