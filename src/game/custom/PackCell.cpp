/*
 * Fills a pack's cell and gives it the look of an owned, a for-sale or a chosen pack. Show comes
 * first, as it stores the pack that Owned and both looks read; SelectPack comes last, since either
 * look repaints the background.
 */
#include "game/custom/PackCell.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/localization/LocalizationComponents.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {

const char* PackCell::IconOf(PurchaseType type) {
    switch (type) {
        case PurchaseType::Gem: return "gem";
        case PurchaseType::Ticket: return "ticket";
        default: return "cash";
    }
}

void PackCell::Show(const EnvironmentPack& pack, bool isReachToRevenue) {
    _envPack = pack;
    reachImg->SetActive(!isReachToRevenue);
    title->ChangeID(pack.Title);
    description->ChangeID(pack.Description);
    UIExtension::SetText(amountTxt->Self(), float(CosmeticPurchase::Amount(pack.purchaseData)));
    amountIcon->sprite = Sprite(IconOf(pack.purchaseData.Type));
}

// A pack without an item counts as not owned.
bool PackCell::Owned() const {
    return _envPack.Item() && CosmeticPurchase::IsOwned(*_envPack.Item());
}

void PackCell::OwnedLook(bool selectable) {
    description->Self().Show();
    amountBack->Self().Hide();
    icon->sprite = Sprite(_envPack.DeactivePackIcon);
    selectBtn->interactable = selectable;
    bg->shape.face = bgColours[0];
    soldImg->Show();
    reachImg->Hide();
    lockImg->Hide();
}

// Leaves `reachImg` as Show set it, so a pack for sale can still be marked as out of reach;
// OwnedLook hides that mark.
void PackCell::ForSaleLook() {
    description->Self().Show();
    icon->sprite = Sprite(_envPack.ActivePackIcon);
    selectBtn->interactable = true;
    bg->shape.face = bgColours[1];
    soldImg->Hide();
    lockImg->Hide();
}

void PackCell::SelectPack() {
    bg->shape.face = bgColours[2];
}

} // namespace Quillmont
