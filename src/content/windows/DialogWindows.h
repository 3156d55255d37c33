#pragma once

namespace Quillmont {

/// The message box and the yes-or-no question.
void RegisterDialogWindows();

} // namespace Quillmont
