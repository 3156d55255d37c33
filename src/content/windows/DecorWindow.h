#pragma once

namespace Quillmont {

/// The customisation window, with its decor tab.
void RegisterDecorWindow();

} // namespace Quillmont
