// The game is written in the terms of the engine and the packages.
#pragma once

#include "packages/Corvex.h"

namespace Quillmont {
using namespace Engine;
using namespace Corvex;
} // namespace Quillmont
