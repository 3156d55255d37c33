// The pile beside each station that earns, with the zone that collects it.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/stacks/TokenHolder.h"

namespace Quillmont {

struct CashPile {
    TokenHolder& holder;
    MakeToken& maker;
};

// Both lie in the layout's "cash" zone, and credit `station`. `root` is to stand as the layout says.
CashPile AddCashPile(Object& root, const StationLayout& layout, IinventoryItem& station);
TokenHolder_Gem& AddGemPile(Object& root, const StationLayout& layout, IinventoryItem& station);

} // namespace Quillmont
