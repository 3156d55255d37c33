#pragma once

namespace Quillmont {

/// A map building's window and the window of every office's idle income.
void RegisterIdleWindows();

} // namespace Quillmont
