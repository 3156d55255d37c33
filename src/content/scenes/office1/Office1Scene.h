#pragma once

#include <map>

#include "content/scenes/office/OfficeScene.h"
#include "game/kernel/Office1Model.h"

namespace Quillmont {

/// The first office while it is being built, with its own record.
struct Office1Scene : OfficeScene {
    Office1Model& office1;
    std::map<std::string, Template> genreDesks = {}; ///< By inventory id, for the zones that sell them.
};

void BuildOffice1(Object& root);

} // namespace Quillmont
