// What the gallery shows of each window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/Driver.h"

namespace Quillmont {

struct WindowSample {
    std::string name;
    std::function<void()> open; ///< Runs in a new game on `SampleSave`.
    double seconds = 1;         ///< From opening to the picture.
};

/// The save behind every window's picture.
PlayOptions SampleSave();
/// One for every window that the running game has a template for.
std::vector<WindowSample> WindowSamples();

} // namespace Quillmont
