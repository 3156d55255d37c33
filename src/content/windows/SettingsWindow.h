#pragma once

namespace Quillmont {

/// The settings, with the profile editor.
void RegisterSettingsWindow();

} // namespace Quillmont
