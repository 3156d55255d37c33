#pragma once

namespace Quillmont {

/// The windows of the helpers, the manager and the supplies, and the two-button chooser.
void RegisterUpgradeWindows();

} // namespace Quillmont
