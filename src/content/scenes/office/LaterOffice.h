// The steps that the offices after the first build around their own stations, in the same order in each.
#pragma once

#include <string_view>

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// Before the office's own stations: the sound of its place, the underlay, the HUD and its feedback, the office's
/// scenery dressed in the theme's ground room, the player, the device checks and the tokens.
void BuildLaterOfficeStart(OfficeScene& scene, void (*buildScenery)(Object& root), std::string_view groundRoom);
/// After the office's own stations and before its missions: the leaderboard, the ad break and the boosters.
void BuildLaterOfficeEnd(OfficeScene& scene);

} // namespace Quillmont
