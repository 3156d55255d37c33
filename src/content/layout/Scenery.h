// The parts of an office that never change, built from its floor plan.
#pragma once

#include <string>

#include "content/layout/OfficeLayout.h"
#include "engine/scene/Object.h"

namespace Quillmont {

/// The models and solids of a list of furniture.
void AddPieces(Object& parent, const Data& pieces);
/// Every room with its floor, its doors and the furniture in `layouts/<office>/<room>.json`, if there is that file.
void AddRooms(Object& parent, const OfficeLayout& layout);
void AddWalls(Object& parent, const OfficeLayout& layout);
/// The lawn all round, and what `layouts/<office>/grounds.json` puts on it.
void AddGrounds(Object& parent, const OfficeLayout& layout);
/// An office's daylight, rooms, walls and grounds under a new "scenery" object below `root`, drawn as one still
/// batch; what changes later goes on top of it.
Object& AddScenery(Object& root, const OfficeLayout& layout);
/// An object at the area's centre that nobody can walk through.
Object& AddObstacle(Object& parent, std::string name, const Area& area);
/// The solid of a station's body, which edge markers keep off on the screen too, with `more` of the station.
Object& AddBodySolid(Object& station, const Area& body, Bounds more = {});
/// A station that is only a model and its first solid.
Object& AddFurniture(Object& parent, const StationLayout& layout, std::string_view model);

} // namespace Quillmont
