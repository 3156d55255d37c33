#pragma once

namespace Quillmont {

void RegisterFindItemsWindow();

} // namespace Quillmont
