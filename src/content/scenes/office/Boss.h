#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

/// The boss in his room and his visits. Needs the player.
void BuildBoss(OfficeScene& scene);
/// The boss who comes to greet the player at the first meeting.
void BuildGreetingBoss(Object& root);

} // namespace Quillmont
