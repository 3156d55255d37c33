#pragma once

#include <functional>

#include "play/Command.h"

namespace Quillmont {

/// Runs and draws that many frames, and answers with what a frame costs.
void Profile(Driver& driver, int frames, Answer& answer);
/// The same for a scene that is not the game's: `simulate` runs one frame without drawing it.
void Profile(const std::function<void()>& simulate, int frames, Answer& answer);

} // namespace Quillmont
