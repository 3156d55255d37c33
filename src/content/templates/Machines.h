// The vending machines and the exchange machine, each built in its own space.
#pragma once

#include "content/layout/OfficeLayout.h"

namespace Quillmont {

void BuildCashMachine(Object& root, const StationLayout& layout);
/// `craftArea` is in the world.
void BuildGemMachine(Object& root, const StationLayout& layout, const Area& craftArea);
void BuildExchangeMachine(Object& root, const StationLayout& layout);

} // namespace Quillmont
