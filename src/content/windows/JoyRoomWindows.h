#pragma once

namespace Quillmont {

/// The joy room's windows: the gate that skips its cool-down, and the notice at the shut room.
void RegisterJoyRoomWindows();

} // namespace Quillmont
