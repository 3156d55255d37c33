/*
 * Dresses a shop cell as sold or for sale, depending on whether its pack is owned when it is
 * filled, and announces a click by a message that carries the cell itself.
 */
#include "game/joyroom/JoyroomtItem.h"

#include "engine/ui/Image.h"
#include "game/kernel/messages/StaffMessages.h"

namespace Quillmont {

void JoyroomtItem::Initialized(const EnvironmentPack& pack, bool isReachToRevenue) {
    Show(pack, isReachToRevenue);
    if (Owned()) {
        PurchasePack();
    } else {
        NormalPack();
    }
}

void JoyroomtItem::PurchasePack() {
    OwnedLook(false);
}

void JoyroomtItem::NormalPack() {
    ForSaleLook();
    amountBack->Self().Show();
}

void JoyroomtItem::ClickPack() {
    Simulation::Schedule<SelectedJoyroomPackEvent>().joyItem = this;
}

} // namespace Quillmont
