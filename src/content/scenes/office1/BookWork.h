#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The templates of the book hall's stations and of the trucks.
void BuildBookWork(Office1Scene& scene);
/// The templates of the vending machines and the exchange machine, and the exchange service.
void BuildMachines(Office1Scene& scene);

} // namespace Quillmont
