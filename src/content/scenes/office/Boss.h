#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

class MissionHandlerOffice1;

/// The boss in his room, his visits, and the first meeting with its walkthrough. Needs the player and the HUD.
void BuildBoss(Office1Scene& scene, MissionHandlerOffice1& missions);

} // namespace Quillmont
