#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

/// Opens one window, filled with typical values, in a new game in the first office. The driver's gallery and the
/// layout test go through all of them.
struct WindowSample {
    std::string name;
    std::function<void()> open;
    double seconds = 1; ///< Until it is ready to be looked at.
};

const std::vector<WindowSample>& WindowSamples();
/// For a further state of a window, or for something shown like a window that has no kind.
void RegisterWindowSample(WindowSample sample);

/// Makes `build` the template of that kind. `fillSample` does what an opener would.
template <class P = Window>
void RegisterWindow(WindowType kind, std::function<void(Object& root)> build, std::function<void(P&)> fillSample = {}) {
    Templates::Register(NameOf(kind), std::move(build));
    RegisterWindowSample({NameOf(kind), [kind, fillSample] {
                              WindowHelper::Show<P>(kind, WindowShowType::REPLACE_CURRENT, fillSample);
                          }});
}

} // namespace Quillmont
