#pragma once

namespace Quillmont {

/// The windows of the exchange machine and the gem machine.
void RegisterExchangeWindows();

} // namespace Quillmont
