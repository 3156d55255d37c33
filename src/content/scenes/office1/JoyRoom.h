#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

class JoyRoomManager;

/// The staff joy room: its four plots and their packs, the zone that sends the workers there, and the mood bar.
/// The room's cast stands below `JoyRoomManager::cast` and its bar game below `JoyRoomManager::minigame`; both are
/// built after this.
JoyRoomManager& BuildJoyRoom(Office1Scene& scene);

} // namespace Quillmont
