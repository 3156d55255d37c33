/*
 * Keeps the window samples in one list held by the runtime, in order of registration.
 */
#include "content/windows/WindowRegistry.h"

namespace Quillmont {

const std::vector<WindowSample>& WindowSamples() {
    return Runtime::Get<std::vector<WindowSample>>();
}

void RegisterWindowSample(WindowSample sample) {
    Runtime::Get<std::vector<WindowSample>>().push_back(std::move(sample));
}

} // namespace Quillmont
