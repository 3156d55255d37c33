/*
 * Offers one cosmetic at a time and settles how it is paid for. A mission message makes the
 * manager look for the first pack or skin not yet owned, pack its texts, price and purchase action
 * into an offer, and ask for a window filled with it. The window knows nothing of packs or skins:
 * it runs the action it was given, either at once or after a rewarded advert. When neither
 * applies, it sends the player to the shop.
 */
#include "game/offers/CustomOffer.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterController.h"
#include "game/custom/CustomManager.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/offers/OfferPopupSo.h"
#include "game/shop/ShopPopup.h"
#include "game/skins/Skins.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kPartDelay = 0.2f;
constexpr float kPartSeconds = 0.25f;

} // namespace

void OfferPopup_Custom::OnCreated() {
    WindowWithResult::OnCreated();
    StartRoutine(ShowAnim());
}

Routine OfferPopup_Custom::ShowAnim() {
    // All four parts are shrunk before the first wait, or the later ones would stand at full size
    // until their turn.
    for (const Ref<Object>& part : {titleAnim, iconAnim, buyAnim, cancelAnim}) part->SetLocalScale(kZero);
    for (const Ref<Object>& part : {titleAnim, iconAnim, buyAnim, cancelAnim}) {
        co_await Seconds(kPartDelay);
        // The tween is not awaited, so the parts overlap: they start about 0.2, 0.4, 0.6 and 0.8
        // seconds in, each takes 0.25, and the last one settles after about 1.05 seconds.
        Tween::Scale(*part, 1, kPartSeconds).Ease(Ease::OutBack);
    }
}

void OfferPopup_Custom::FillPopup(const CustomOffer& offer) {
    _customOffer = offer;
    titleTxt->ChangeID(offer.Title);
    icon->sprite = offer.sprite;
    UIExtension::SetText(priceTxt->Self(), float(CosmeticPurchase::Amount(offer.purchaseData)));
    priceTxt->Self().Show();
    description->ChangeID(offer.Description);
    btn->Show();
    // Comes after the price is shown, because a ticket price that the player cannot pay is hidden
    // again in there.
    SetBtn(offer);
}

void OfferPopup_Custom::SetBtn(const CustomOffer& offer) {
    switch (offer.purchaseData.Type) {
        case PurchaseType::Ticket: {
            // For tickets alone the balance decides the look: enough tickets show the price and
            // the ticket icon, too few show the advert label and the advert icon. Gem and cash
            // offers change just the icon, even when the player cannot pay, since their shortfall
            // leads to the shop.
            const bool affordable = canPurchase(offer.purchaseData);
            btnIcon->sprite = btnSp[affordable ? 2 : 1];
            priceTxt->Self().SetActive(affordable);
            advertTxt->SetActive(!affordable);
            btnFace->shape = affordable ? buyLook : advertLook;
            break;
        }
        case PurchaseType::Gem: btnIcon->sprite = btnSp[3]; break;
        case PurchaseType::Cash: btnIcon->sprite = btnSp[0]; break;
        default: break;
    }
}

bool OfferPopup_Custom::canPurchase(const PurchaseData& pData) {
    return CosmeticPurchase::CanAfford(pData);
}

void OfferPopup_Custom::BuyClick() {
    // Only the first press counts: the window takes none once it is on its way out.
    if (!ShrinkPanel()) return;
    // A copy, which the advert callback captures in turn, so the reward does not depend on the
    // window still existing when the advert ends.
    const CustomOffer offer = _customOffer;
    if (canPurchase(offer.purchaseData)) {
        if (offer.AfterPurchase) offer.AfterPurchase();
    } else if (offer.purchaseData.Type != PurchaseType::Ticket) {
        WindowHelper::ShowShopPopup(WindowShowType::REPLACE_CURRENT, 0);
    } else {
        // Built from the item's id and the current office's name. This branch reads the item
        // without a check, so a ticket offer must carry one; both makers of offers skip entries
        // that have none.
        const std::string placement = fmt::format("OfferCustom__{}__{}", offer.InventoryItem->Id,
                                                  NameOf(CurrentOffice().officeInitData->officeName));
        AdsController::ShowRewardVideo(
            [offer] {
                // The tickets cannot cover the charge, which then takes nothing: the advert has paid.
                if (offer.AfterPurchase) offer.AfterPurchase();
                Simulation::Schedule<ADSuccessfulEvent>();
            },
            [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; }, placement);
    }
}

Ref<OfferPopup_Custom> WindowHelper::ShowCustomOfferPopup(WindowShowType rule, const CustomOffer& offer) {
    return Show<OfferPopup_Custom>(WindowType::OfferPopup_Custom, rule,
                                   [&offer](OfferPopup_Custom& popup) { popup.FillPopup(offer); });
}

void OfferManager::OnEnabled() {
    WhileEnabled(ShowNextMissionEvent::OnExecute(), [this](const ShowNextMissionEvent& next) {
        if (next.missionID == MissionID::EarnCashForUnlockDesk2) {
            // No decor offer interrupts an active fever mode. An office without a booster
            // controller counts as having none.
            const Ref<BoosterController> boosters = CurrentOffice().boosterController;
            if (!boosters || !boosters->_IsActiveFeverMode) ShowEnvironment();
        } else if (next.missionID == MissionID::UnlockScienceDesk) {
            ShowSkin();
        }
    });
}

void OfferManager::SetCustomOfferData(const std::string& title, Sprite sprite, const std::string& description,
                                      const PurchaseData& price, Ref<PlayerInventoryItem> item,
                                      std::function<void()> action) {
    _customOffer = {title, std::move(sprite), description, price, std::move(item), std::move(action)};
}

void OfferManager::ShowEnvironment() {
    if (!envSo) return;
    for (const EnvironmentPack& pack : envSo->offerList) {
        // Entries without an item, or whose item is owned, are passed over. With the first of
        // three packs owned, the second is offered and the loop ends, so one mission message asks
        // for one window at most.
        if (!pack.Item() || CosmeticPurchase::IsOwned(*pack.Item())) continue;
        SetCustomOfferData("NewEnvironment", Sprite(pack.ActivePackIcon), pack.Description, pack.purchaseData,
                           pack.Item(), [pack] {
                               // Captures the pack by value, as the action runs when the player
                               // pays, long after the loop's reference is gone. The manager is
                               // looked up at that moment too, and without one nothing is bought.
                               if (const auto manager = Simulation::GetModel<Office1Model>().customManager)
                                   manager->BuyEnvironment(pack);
                           });
        WindowHelper::ShowCustomOfferPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, _customOffer);
        return;
    }
}

void OfferManager::ShowSkin() {
    if (!skinSo) return;
    for (const std::shared_ptr<SkinPack>& skin : skinSo->offerItem) {
        if (!skin->InventoryItem || CosmeticPurchase::IsOwned(*skin->InventoryItem)) continue;
        // The action holds a shared pointer, which keeps the skin alive until the player decides.
        SetCustomOfferData("NewSkin", Sprite(skin->Icon), skin->Description, skin->purchaseData, skin->InventoryItem,
                           [skin] {
                               if (const auto manager = CurrentOffice().lockerRoomManager) manager->BuySkin(*skin);
                           });
        WindowHelper::ShowCustomOfferPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, _customOffer);
        return;
    }
}

} // namespace Quillmont
