#pragma once

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// A trigger volume on the floor that does something for whoever walks in.
class Zone : public Component, public ContactListener {};

} // namespace Quillmont
