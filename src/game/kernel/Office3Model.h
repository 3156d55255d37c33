#pragma once

#include "game/kernel/Factories.h"

namespace Quillmont {

/// Names the shared objects of the library. In another office it reads as empty.
struct Office3Model {
    ObjectFactory libraryWorkerFactory; ///< The shelf workers that carry read books back.
};

} // namespace Quillmont
