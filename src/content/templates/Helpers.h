// The helpers of the first office. Each is built on a template's root.
#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// A paper helper in one of several looks, who can also wait as a candidate.
void BuildPaperHelper(Object& root);
void BuildTakeAwayHelper(Object& root);
void BuildBoxZoneHelper(Object& root);
void BuildStorageHelper(Object& root);
void BuildVipHelper(Object& root);

} // namespace Quillmont
