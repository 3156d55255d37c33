// The packages are written in the engine's terms.
#pragma once

#include "engine/scene/Component.h"

namespace Corvex {
using namespace Engine;
}
