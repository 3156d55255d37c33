#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "play/Driver.h"

namespace Quillmont {

/// The save behind every window's picture.
PlayOptions SampleSave();

/// Writes a PNG of every model, and of every window in both languages, whose file name holds `filter`. Returns the
/// files. Windows are opened in games of their own, so with any of them the driver's game restarts.
std::vector<std::string> PaintGallery(Driver& driver, const std::filesystem::path& folder, std::string_view filter);

} // namespace Quillmont
