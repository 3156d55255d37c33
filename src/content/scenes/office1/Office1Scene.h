#pragma once

#include <map>

#include "content/layout/OfficeLayout.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

/// The first office while it is being built: what each room's `Build…` function adds to and fills in.
/// The records are registered only once the scene starts, so until then they are reached through here.
struct Office1Scene {
    Object& root;
    const OfficeLayout layout;
    OfficeModel& model;
    Office1Model& office1;
    std::map<std::string, Template> genreDesks = {}; ///< By inventory id, for the zones that sell them.
};

void BuildOffice1(Object& root);

} // namespace Quillmont
