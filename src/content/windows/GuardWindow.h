#pragma once

namespace Quillmont {

/// The window that hires the store's guard.
void RegisterGuardWindow();

} // namespace Quillmont
