#pragma once

namespace Quillmont {

/// The windows that sell the next model of a desk, a printer or a binding machine.
void RegisterStationUpgradeWindows();

} // namespace Quillmont
