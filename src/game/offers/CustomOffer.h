// A decor pack or a staff skin offered once in a window, as the first office's missions come.
#pragma once

#include <array>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/kernel/Rewards.h"
#include "packages/economy/EconomyItems.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// One cosmetic on offer.
struct CustomOffer {
    std::string Title; ///< Entry names.
    Sprite sprite;
    std::string Description;
    PurchaseData purchaseData;
    Ref<PlayerInventoryItem> InventoryItem;
    std::function<void()> AfterPurchase; ///< Buys the item.
};

/// Shows an offer with one buy button. What the player can pay is bought at once; tickets that fall short are made
/// up by an advert; any other shortfall opens the shop.
class OfferPopup_Custom final : public WindowWithResult<int> {
public:
    void FillPopup(const CustomOffer& offer);
    void SetBtn(const CustomOffer& offer);
    static bool canPurchase(const PurchaseData& pData);
    void BuyClick();
    void ClosePopup() { ShrinkPanel(); }
    void ClosePanel() override { ClosePopup(); }

    Ref<LocalizationTextMeshProComponent> titleTxt, description;
    Ref<Image> icon;
    Ref<Text> priceTxt;
    Ref<Object> advertTxt; ///< Stands for the price when an advert pays.
    Ref<Object> btn;
    Ref<Image> btnIcon;
    std::array<Sprite, 4> btnSp; ///< Cash, advert, ticket, gem.
    Ref<Image> btnFace;
    ShapeStyle buyLook, advertLook; ///< Of the button, as it pays or plays an advert.
    Ref<Object> titleAnim, iconAnim, buyAnim, cancelAnim;

private:
    void OnCreated() override;
    Routine ShowAnim();

    CustomOffer _customOffer;
};

namespace WindowHelper {
Ref<OfferPopup_Custom> ShowCustomOfferPopup(WindowShowType rule, const CustomOffer& offer);
}

} // namespace Quillmont
