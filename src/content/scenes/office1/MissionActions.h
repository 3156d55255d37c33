#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

class MissionHandlerOffice1;

/// Gives the entries of the mission list what they do, and show, besides revealing unlock zones.
void WireMissionActions(Office1Scene& scene, MissionHandlerOffice1& handler);

} // namespace Quillmont
