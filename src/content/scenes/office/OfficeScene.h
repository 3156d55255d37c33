#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

/// An office while it is being built: what the `Build…` functions that every office shares add to and fill in. The
/// records are registered only once the scene starts, so until then they are reached through here. An office's own
/// scene derives from it with its own record.
struct OfficeScene {
    Object& root;
    const OfficeLayout layout;
    OfficeModel& model;
};

/// Fills the record with what every office reads: the office list and that office's entry, the tuning, the upgrade
/// service, and the currencies that tokens carry.
void LinkOfficeRecord(OfficeModel& model, OfficeName office);

} // namespace Quillmont
