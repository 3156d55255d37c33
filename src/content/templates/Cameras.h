#pragma once

#include <string>

#include "game/Quillmont.h"

namespace Quillmont {

/// A hidden rig that looks at `subject` from nearer than the game's view. Returns the rig's object.
Object& AddRoomCamera(Object& parent, std::string name, const Vec3& subject);

} // namespace Quillmont
