#pragma once

#include <time.h>

#include <functional>

#include "play/Command.h"

namespace Quillmont {

/// Runs and draws that many frames, and answers with what a frame costs.
void Profile(Driver& driver, int frames, Answer& answer);
/// The same for a scene that is not the game's: `simulate` runs one frame without drawing it.
void Profile(const std::function<void()>& simulate, int frames, Answer& answer);
/// The time that this thread, or with CLOCK_PROCESS_CPUTIME_ID all threads, have run, which a shared machine's other
/// work does not stretch.
double CpuMilliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID);

} // namespace Quillmont
