#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "game/kernel/MissionID.h"

namespace Quillmont {

class MissionHandlerOffice1;
struct Office1Scene;

/// The sequencer with the first office's handler. Comes before every station, so that each can ask it from its first
/// callback on.
MissionHandlerOffice1& AddMissionHandler(Object& root);
/// The list of assets/data/missions/Office1.json, with its views. Comes after all that it reveals.
void BuildOffice1Missions(Office1Scene& scene, MissionHandlerOffice1& handler);
/// Gives the entries of the mission list what they do, and show, besides revealing unlock zones.
void WireMissionActions(Office1Scene& scene, MissionHandlerOffice1& handler);
/// Writes the store as if every mission before that one had been played. Before one of a later office's, that is all
/// of the offices' before it too; before End, all of every office.
void StoreMissionsBefore(MissionID id);

} // namespace Quillmont
