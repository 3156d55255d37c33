#pragma once

#include "content/scenes/office/OfficeScene.h"
#include "game/kernel/Office2Model.h"

namespace Quillmont {

class MissionCreator;
class Office2Controller;

/// The book store while it is being built, with its own record and controller.
struct Office2Scene : OfficeScene {
    Office2Model& office2;
    Office2Controller& controller;
    MissionCreator& missions; ///< Stations may ask it from their first callback on.
};

void BuildOffice2(Object& root);

} // namespace Quillmont
