#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The shooting game at the joy room's bar, below `root`: the shelf of glasses, the bullet, the aim, the spot that
/// starts a game, its camera and its screen.
void BuildBarGame(Office1Scene& scene, Object& root);

} // namespace Quillmont
