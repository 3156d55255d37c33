#pragma once

namespace Quillmont {

/// The popup of an unlock zone that waits for another purchase.
void RegisterLockZoneWindow();

} // namespace Quillmont
