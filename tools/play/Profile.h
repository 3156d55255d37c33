#pragma once

#include "play/Command.h"

namespace Quillmont {

/// Runs and draws that many frames, and answers with what a frame costs.
void Profile(Driver& driver, int frames, Answer& answer);

} // namespace Quillmont
