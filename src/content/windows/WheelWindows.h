#pragma once

namespace Quillmont {

/// The prize wheel's window.
void RegisterWheelWindows();

} // namespace Quillmont
