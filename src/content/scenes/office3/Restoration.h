// The library's back room: the pile of ancient books, the work table where they are restored, the display desk where
// they stand on show, and the pigman who comes to eat them.
#pragma once

namespace Quillmont {

struct Office3Scene;

/// The back room where ancient books are restored and shown, and where the pigman comes to eat them. Needs the
/// player and his joystick.
void BuildRestoration(Office3Scene& scene);

} // namespace Quillmont
