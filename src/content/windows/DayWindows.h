#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Place.h"
#include "game/Quillmont.h"

namespace Quillmont {

class MainPanel;

void RegisterDayWindows();
/// The day controller, its grant and its rest view, which stands over everything; among the services.
void AddDay(Object& services);
/// The panel of yesterday's, today's and tomorrow's rewards, today's for an advert, on its own canvas. Nothing in the
/// game shows it.
void BuildThreeDayPanel(Object& root);
/// How far the day status's pills stand out above and below its button, the day's number at the top and its "Ready"
/// tag at the bottom. They lap over the button's rim only, leaving its calendar clear.
inline constexpr float kDailyPillOverhang = 14;
/// The HUD's day status at its place, and its first lead to the daily window.
void AddDailyStatus(Object& sceneRoot, MainPanel& hud, const Place& place);

} // namespace Quillmont
