#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

class MissionHandlerOffice2;
struct Office2Scene;

/// The sequencer with the book store's handler. Comes before every station, so that each can ask it from its first
/// callback on.
MissionHandlerOffice2& AddStoreMissionHandler(Object& root);
/// The list of assets/data/missions/Office2.json with its views, and what its missions do. Comes after all that it
/// reveals.
void BuildStoreMissions(Office2Scene& scene, MissionHandlerOffice2& handler);

} // namespace Quillmont
