// What the staff wear: the office's skin manager, and the appliers on the staff figures.
#pragma once

#include "engine/motion/Animator.h"
#include "game/kernel/OfficeModel.h"
#include "game/skins/Skins.h"

namespace Quillmont {

/// Adds the office's skin manager, which reads the catalogue.
LockerRoomManager& AddLockerRoomManager(Object& root, OfficeModel& office);

/// Dresses a figure made by `AddFigure` in its role's current skin, with a burst of stars on each change.
template <class Applier>
Applier& AddSkinApplier(Animator& figure);

} // namespace Quillmont
