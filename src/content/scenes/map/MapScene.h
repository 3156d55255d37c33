#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// The city map, on which the player sees the company's offices and travels between them.
void RegisterMapScene();

} // namespace Quillmont
