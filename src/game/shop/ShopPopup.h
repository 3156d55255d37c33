#pragma once

#include <functional>
#include <vector>

#include "game/kernel/ShopRecords.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class LocalizationTextMeshProComponent;
class ShopManager;
class ShopPopup;
struct PurchaseSuccessfulEvent;

enum class ShopResult { Close, Open };

/// What every card of the shop has: a price on a button that buys its product, and flights of icons once the product
/// has been given.
class ShopCard : public Component {
public:
    void BuyClick();
    /// Lets the button take a tap only while the price can be paid.
    void Refresh();

    Ref<Button> buyBtn;
    Ref<Image> priceIcon;
    Ref<Text> priceTxt;
    Ref<CurrencyAnim> cAnim;
    Ref<ShopPopup> shopPop;

protected:
    void OnEnabled() override;
    /// Writes the price, unless the button reads as authored.
    void ShowPrice(const ShopItemData& item) { ShowPrice(item.producID, item.purchaseData); }
    void ShowPrice(const ShopSpecialItemData& item) { ShowPrice(item.producID, item.purchaseData); }
    void Fly(RewardType type, int count, const Object& from);
    virtual void OnPurchased(const PurchaseSuccessfulEvent& purchase) = 0;

    std::string _product;

private:
    void ShowPrice(const std::string& product, const PurchaseData& price);
};

/// A card of a small pack: the no-ads pack or the ticket pack.
class MiniPackItem final : public ShopCard {
public:
    void Initialized(const ShopSpecialPack& pack);

    Ref<Image> icon;
    Ref<Text> cash;
    Ref<Text> ticket;

private:
    void OnPurchased(const PurchaseSuccessfulEvent& purchase) override;
    Routine Celebrate();

    const ShopSpecialPack* _shopPack = nullptr;
};

/// A card of a pack of several currencies.
class SpecialPaclItem final : public ShopCard {
public:
    void Initialized(const ShopSpecialPack& pack, std::function<void()> afterPurchase = {});

    bool isOfferHud = false;
    Ref<LocalizationTextMeshProComponent> titleTxt;
    Ref<Image> icon;
    Ref<Object> cashGroup; ///< Shows the cash, which only a pack of three rows has.
    Ref<Text> cashTxt;
    Ref<Text> gemTxt;
    Ref<Text> skipItTxt;
    Ref<Text> offerTxt;
    Ref<Object> offer;

private:
    void OnPurchased(const PurchaseSuccessfulEvent& purchase) override;
    Routine Celebrate();

    const ShopSpecialPack* _shopPack = nullptr;
    std::function<void()> _afterPurchase;
};

/// A card of a pack of one currency.
class ShopItem final : public ShopCard {
public:
    void Initialized(const ShopPack& pack);

    Ref<LocalizationTextMeshProComponent> titleTxt;
    Ref<Image> icon;
    Ref<Text> amountTxt;

private:
    void OnPurchased(const PurchaseSuccessfulEvent& purchase) override;

    const ShopPack* _shopPack = nullptr;
};

/// The shop's window: its packs as cards, in parts that a scroll brings into view, with its own balances at the top.
class ShopPopup final : public WindowWithResult<ShopResult> {
public:
    static constexpr std::string_view kNoAdsPack = "Remove ads";
    static constexpr std::array<std::string_view, 4> kSpecialPacks{"Super Pack", "Mega Pack", "Legendary Pack",
                                                                   "Hacker Pack"};

    /// 1 brings the gem packs into view, 2 the ticket packs; any other part leaves the scroll where it is.
    void SetShowPart(int index);
    void UpdateCurrencyBars();
    void UpdateCurrencyBar(RevenueType currency);
    void ClosePopup();
    void ClosePanel() override { ClosePopup(); }
    void SetPacks();
    Ref<Object> TargetOf(RewardType type) const;
    const ShopSO& Catalogue() const;
    ShopManager& Shop() const;

    Ref<MiniPackItem> noAdItem;
    Ref<MiniPackItem> ticketItem;
    Ref<SpecialPaclItem> superPackItem;
    Ref<SpecialPaclItem> megaPackItem;
    Ref<SpecialPaclItem> legendaryPackItem;
    Ref<SpecialPaclItem> hackerPack;
    std::vector<Ref<ShopItem>> gemPacks;
    std::vector<Ref<ShopItem>> ticketPacks;
    Ref<Text> cashText;
    Ref<Text> gemText;
    Ref<Text> ticketText;
    Ref<Object> moneyTarget;
    Ref<Object> gemTarget;
    Ref<Object> ticketTarget;
    Ref<ScrollView> content;
    Ref<Object> gemPart;    ///< The scroll brings it to the top for part 1.
    Ref<Object> ticketPart; ///< And this one for part 2.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void RefreshCards();
    std::vector<ShopCard*> Cards() const;

    int _showPart = 0;
};

namespace WindowHelper {
/// Opens the shop at that part (see `ShopPopup::SetShowPart`).
void ShowShopPopup(WindowShowType rule, int showPartIndex);
/// A shop window, made and not shown.
Ref<ShopPopup> GetShopPopup();
/// Asks for a window that is made at once, which the window factory does not make: there is never one.
Ref<ShopPopup> ShowShopPopupObject(WindowShowType rule, int showPartIndex);
} // namespace WindowHelper

} // namespace Quillmont
