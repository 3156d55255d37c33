#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

class ProfileOnBoard;

void RegisterBossWindows();
/// Hidden. `settingsButton` is the HUD's, which its invitation covers with one of its own.
ProfileOnBoard& AddProfileWalkthrough(Object& root, Object& settingsButton);

} // namespace Quillmont
