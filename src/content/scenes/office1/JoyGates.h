#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

class JoyRoomManager;

/// A rope with a padlock across each plot of the joy room, behind its floor zone: it keeps the player off the plot's
/// back, where the crate stands, until the plot's pack is owned, and tells the player nearby how to open it.
void AddJoyGates(Office1Scene& scene, JoyRoomManager& manager);

} // namespace Quillmont
