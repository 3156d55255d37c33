// A cell of a list of the joy room's packs.
#pragma once

#include "game/custom/PackCell.h"

namespace Quillmont {

/// A joy-room pack with its picture and price. An owned pack is sold and cannot be chosen again; there is no pack
/// in use and none for free. Waits for a window that lists the joy room's packs.
class JoyroomtItem final : public PackCell {
public:
    void Initialized(const EnvironmentPack& pack, bool isReachToRevenue);
    /// The sold look.
    void PurchasePack();
    /// The look of a pack for sale, with its price.
    void NormalPack();
    /// Tells the joy room that this cell was chosen.
    void ClickPack();
};

} // namespace Quillmont
