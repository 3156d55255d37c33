#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

class JoyRoomManager;
class JoyRoomTutorial;

/// The joy room's maid, waiter, masseuse and bar seat, its sliding door, the camera that looks in while the manager is
/// inside, and the tutorial that shows the way there.
void BuildJoyCast(Office1Scene& scene, JoyRoomManager& manager);
/// `roomCamera` is shown at the end of the walk-through.
JoyRoomTutorial& BuildJoyRoomTutorial(Office1Scene& scene, JoyRoomManager& manager, Object& roomCamera);

} // namespace Quillmont
