#pragma once

namespace Quillmont {

struct Office2Scene;

/// The search game's spot by the left wall, with its easel, which opens the game's window.
void BuildSearchGame(Office2Scene& scene);

} // namespace Quillmont
