// The helpers of the offices. Each is built on a template's root.
#pragma once

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

/// Fades the speech bubble drawn by `canvas` out while the screen's edge would cut it, while it would cover what edge
/// markers keep off (a price or a ring on the floor, the HUD's buttons, the advert banner), or while a bubble that
/// came up before it stands there.
void KeepClear(Object& canvas);

/// A paper helper in one of several looks, who can also wait as a candidate.
void BuildPaperHelper(Object& root);
void BuildTakeAwayHelper(Object& root);
void BuildBoxZoneHelper(Object& root);
void BuildStorageHelper(Object& root);
void BuildVipHelper(Object& root);

/// A helper of the book store who stocks the shelves of the genre, in its colour.
void BuildBookStorageToShelfHelper(Object& root, BookTypeOffice1 genre);
void BuildTruckToStorageHelper(Object& root);
/// A library worker, who takes read books back to their shelves.
void BuildLibraryWorker(Object& root);

} // namespace Quillmont
