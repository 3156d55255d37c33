#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

class MissionHandlerOffice3;
struct Office3Scene;

/// The sequencer with the library's handler. Comes before every station, so that each can ask it from its first
/// callback on.
MissionHandlerOffice3& AddLibraryMissionHandler(Object& root);
/// The list of assets/data/missions/Office3.json with its views, and what its missions do. Comes after all that it
/// reveals.
void BuildLibraryMissions(Office3Scene& scene, MissionHandlerOffice3& handler);

} // namespace Quillmont
