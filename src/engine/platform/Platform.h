#pragma once

#include "engine/platform/Settings.h"

namespace Engine {

/// Takes the data folder, and reads the settings and the store, so that whatever is wrong with them shows before the
/// game starts. Comes first in a new runtime, which also puts input first in every frame.
void StartPlatform(const Settings::Overrides& overrides);

} // namespace Engine
