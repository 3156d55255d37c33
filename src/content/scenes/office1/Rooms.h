#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The manager's room, the doors and blockers, the rings that open the upgrade windows, the VIP's ring and the cat.
void BuildRooms(Office1Scene& scene);
/// A hidden rig that looks at `subject` from nearer than the game's view.
Object& AddRoomCamera(Object& parent, std::string name, const Vec3& subject);

} // namespace Quillmont
