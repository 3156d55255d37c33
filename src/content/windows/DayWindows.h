#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Place.h"
#include "game/Quillmont.h"

namespace Quillmont {

class MainPanel;

void RegisterDayWindows();
/// The day controller, its grant and its rest view, which stands over everything; among the services.
void AddDay(Object& services);
/// The HUD's day status at its place, and its first lead to the daily window.
void AddDailyStatus(Object& sceneRoot, MainPanel& hud, const Place& place);

} // namespace Quillmont
