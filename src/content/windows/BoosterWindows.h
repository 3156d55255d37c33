#pragma once

namespace Quillmont {

void RegisterBoosterWindows();

} // namespace Quillmont
