#pragma once

#include "content/scenes/office/OfficeScene.h"
#include "game/kernel/Office2Model.h"

namespace Quillmont {

class MissionCreator;
class Office2Controller;
class Office3Controller;
class UnlockSortManager;

/// The library while it is being built. It runs the book store's controller, which drives the bus, and its own beside
/// it, which publishes what the library's stations and people share.
struct Office3Scene : OfficeScene {
    Office2Model& office2;
    Office2Controller& controller;
    Office3Controller& library;
    UnlockSortManager& unlockOrder; ///< Offers the shelf groups and their desks one after another.
    MissionCreator& missions;       ///< Stations may ask it from their first callback on.
};

void BuildOffice3(Object& root);

} // namespace Quillmont
