#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Quillmont.h"

namespace Quillmont {

class UpgradeRow;

/// The row of the cash machine's speed. No window holds it: the machine is upgraded on its ring.
UpgradeRow& AddVendingRow(UiParent column);

/// The windows of the helpers, the manager and the supplies, and the two-button chooser.
void RegisterUpgradeWindows();

} // namespace Quillmont
