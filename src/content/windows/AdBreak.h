#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

struct OfficeModel;

/// The popup that pays for a break.
void RegisterAdBreakWindow();

/// The controller with its countdown panel; one for each office.
void AddAdBreak(Object& root, OfficeModel& model);

} // namespace Quillmont
