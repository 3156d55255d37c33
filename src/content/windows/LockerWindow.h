#pragma once

namespace Quillmont {

/// The locker room's window, with a tab for each role.
void RegisterLockerWindow();

} // namespace Quillmont
