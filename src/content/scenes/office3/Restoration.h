// The library's back room: the pile of ancient books, the work table where they are restored, the display desk where
// they stand on show, and the pigman who comes to eat them.
#pragma once

#include "content/scenes/office/OfficeScene.h"

namespace Quillmont {

class AncientBooksMain;
class PigmanBrain;

/// Builds the room from the layout's station "restoration". Needs the player and his joystick.
AncientBooksMain& BuildRestoration(OfficeScene& scene);
/// Builds the pigman at the station's points; he starts by walking out.
PigmanBrain& BuildPigman(OfficeScene& scene);

} // namespace Quillmont
