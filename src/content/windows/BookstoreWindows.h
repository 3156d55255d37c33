#pragma once

namespace Quillmont {

void RegisterBookstoreWindows();

} // namespace Quillmont
