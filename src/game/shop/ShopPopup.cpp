/*
 * Fills the shop window's cards from the catalogue, turns a tap on a card into a purchase, and
 * answers a purchase with flying icons and fresh counters. A card keeps a pointer to its catalogue
 * record and the id of its product. Its button hands that id to the shop manager and waits for
 * nothing: the outcome comes back as PurchaseSuccessfulEvent, and a card celebrates only if the
 * event names its own product. While the window is enabled, a change of balance or inventory makes
 * its cards check again whether they can be bought. The counters at the top are not tied to the
 * balance; the cards have them rewritten a little after a purchase.
 */
#include "game/shop/ShopPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/shop/ShopManager.h"
#include "game/windows/WindowHelper.h"
#include "packages/economy/Economy.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

// Both are in seconds. A flight takes off before the counters have been rewritten for the one
// before it, since the pause between flights is the shorter of the two.
constexpr float kBetweenFlights = 0.5f;
constexpr float kUntilLanded = 1;
constexpr int kManyIcons = 10;

// ShowPrice reads the first character of the result to decide whether the icon shows, so this must
// never return null.
const char* IconOf(PurchaseType type) {
    switch (type) {
        case PurchaseType::Cash: return "cash";
        case PurchaseType::Gem: return "gem";
        case PurchaseType::Ticket: return "ticket";
        case PurchaseType::Ad: return "ad";
        default: return "";
    }
}

} // namespace

void ShopCard::OnEnabled() {
    WhileEnabled(PurchaseSuccessfulEvent::OnExecute(), &ShopCard::OnPurchased);
}

// Nothing is returned here. If the purchase succeeds, OnPurchased hears of it through the event;
// if not, the card stays as it was.
void ShopCard::BuyClick() {
    shopPop->Shop().Purchase(_product);
}

// A card that has not been given its product yet keeps its button as it is.
void ShopCard::Refresh() {
    if (!_product.empty()) buyBtn->interactable = shopPop->Shop().CanBuy(_product);
}

// The product is stored before the early return, because BuyClick and Refresh need it even on the
// card whose button text is left alone.
void ShopCard::ShowPrice(const std::string& product, const PurchaseData& price) {
    _product = product;
    if (product == ShopManager::kTicketByAdvert) return;
    // A price in a currency loses its fraction: 4.99 would be written as 4.
    switch (price.Type) {
        case PurchaseType::InApp: priceTxt->SetText(LocalizationManager::GetTranslatedText("ShopNotSoldHere")); break;
        case PurchaseType::Free: priceTxt->SetText(LocalizationManager::GetTranslatedText("Free")); break;
        default: UIExtension::SetText(priceTxt->Self(), float(int(price.price))); break;
    }
    priceIcon->sprite = Sprite(IconOf(price.Type));
    priceIcon->Self().SetActive(*IconOf(price.Type) != '\0');
}

// A type that is neither cash nor gem uses the ticket sprites, and TargetOf chooses in the same
// way, so icon and destination agree. Each sprite list needs at least two entries, since the
// second is the one that flies.
void ShopCard::Fly(RewardType type, int count, const Object& from) {
    const ShopSO& shop = shopPop->Catalogue();
    const std::vector<std::string>& sprites =
        type == RewardType::Cash ? shop.cashSp : (type == RewardType::Gem ? shop.gemSp : shop.ticketSp);
    cAnim->icon = Sprite(sprites.at(1));
    cAnim->ShowCurrencyAnim(count, from, shopPop->TargetOf(type));
}

// The card keeps the pack's address, not a copy, so the catalogue's record must outlive it. A
// reward that is neither tickets nor no-ads is written to the one cash text; with two of those,
// the later amount would stay.
void MiniPackItem::Initialized(const ShopSpecialPack& pack) {
    _shopPack = &pack;
    icon->sprite = Sprite(pack.Icon);
    for (const RewardData& reward : pack.itemData.rewardsdData) {
        if (reward.Type == RewardType::Ticket) {
            UIExtension::SetText(ticket->Self(), float(reward.Amount));
        } else if (reward.Type != RewardType::NoAds) {
            UIExtension::SetText(cash->Self(), float(reward.Amount));
        }
    }
    ShowPrice(pack.itemData);
}

// The pack is tested first because a card listens from the moment it is enabled, which may be
// before it has been filled.
void MiniPackItem::OnPurchased(const PurchaseSuccessfulEvent& purchase) {
    if (_shopPack && purchase.packageName == _product) StartRoutine(Celebrate());
}

// Rewards fly one after another. A no-ads reward has no icon to send, so it skips both the flight
// and the pause but still has the counters refreshed. With tickets and then cash, the flights
// start at 0 and 0.5 seconds and the counters are rewritten at 1.5 and 2.
Routine MiniPackItem::Celebrate() {
    for (const RewardData reward : _shopPack->itemData.rewardsdData) {
        const bool flies =
            reward.Type == RewardType::Ticket || reward.Type == RewardType::Gem || reward.Type == RewardType::Cash;
        if (flies) {
            const int count = reward.Type == RewardType::Cash ? kManyIcons : 1;
            Fly(reward.Type, count, reward.Type == RewardType::Ticket ? ticket->Self() : cash->Self());
        }
        if (flies) co_await Seconds(kBetweenFlights);
        shopPop->After(kUntilLanded, [popup = shopPop] { popup->UpdateCurrencyBars(); });
    }
}

void SpecialPaclItem::Initialized(const ShopSpecialPack& pack, std::function<void()> afterPurchase) {
    _shopPack = &pack;
    _afterPurchase = std::move(afterPurchase);
    // Hidden first, so that a card filled again with a smaller pack does not keep the cash row of
    // the last one. Only a pack of exactly three rewards brings it back.
    cashGroup->Hide();
    if (!isOfferHud) icon->sprite = Sprite(pack.Icon);
    const ShopSO& shop = shopPop->Catalogue();
    UIExtension::SetText(gemTxt->Self(), float(pack.AmountOf(RewardType::Gem)));
    UIExtension::SetText(skipItTxt->Self(), float(pack.AmountOf(RewardType::Ticket)));
    // The lookup serves as a check alone: a pack whose title the catalogue does not list is
    // refused, and the result is not used.
    if (!shop.GetSpecialPack(pack.title)) Raise("the shop lists no special pack {}", pack.title);
    titleTxt->ChangeID(pack.title);
    if (pack.itemData.rewardsdData.size() == 3) {
        cashGroup->Show();
        UIExtension::SetText(cashTxt->Self(), float(pack.AmountOf(RewardType::Cash)));
    }
    offer->SetActive(pack.offerData.hasOffer);
    // The discount is cut to a whole number, so 12.5 reads as 12.
    offerTxt->SetText("-" + LocalizationManager::Percent(int(pack.offerData.discountPercent)));
    ShowPrice(pack.itemData);
}

// The callback runs for a purchase of any product, not just this card's. The flights need a
// matching product, and a card of the offer HUD never starts them.
void SpecialPaclItem::OnPurchased(const PurchaseSuccessfulEvent& purchase) {
    if (_afterPurchase) _afterPurchase();
    if (!isOfferHud && _shopPack && purchase.packageName == _product) StartRoutine(Celebrate());
}

// Each currency's counter is rewritten a second after its own flight. For three currencies the
// flights start at 0, 0.5 and 1 second, their counters change at 1, 1.5 and 2, and the last
// refresh of all counters comes at 2.5.
Routine SpecialPaclItem::Celebrate() {
    for (const RewardData reward : _shopPack->itemData.rewardsdData) {
        const auto currency = CurrencyOf(reward.Type);
        if (!currency) continue;
        const Ref<Text> from =
            reward.Type == RewardType::Cash ? cashTxt : (reward.Type == RewardType::Gem ? gemTxt : skipItTxt);
        Fly(reward.Type, kManyIcons, from->Self());
        shopPop->After(kUntilLanded, [popup = shopPop, currency = *currency] { popup->UpdateCurrencyBar(currency); });
        co_await Seconds(kBetweenFlights);
    }
    // The price, too, is shown taken.
    shopPop->After(kUntilLanded, [popup = shopPop] { popup->UpdateCurrencyBars(); });
}

void ShopItem::Initialized(const ShopPack& pack) {
    _shopPack = &pack;
    icon->sprite = Sprite(pack.Icon);
    UIExtension::SetText(amountTxt->Self(), float(pack.itemData.rewardData.Amount));
    titleTxt->ChangeID(pack.title);
    ShowPrice(pack.itemData);
}

// Only gems and tickets fly, but the counters are refreshed for any reward, because the price may
// have left another balance.
void ShopItem::OnPurchased(const PurchaseSuccessfulEvent& purchase) {
    if (!_shopPack || purchase.packageName != _product) return;
    const RewardType type = _shopPack->itemData.rewardData.Type;
    if (type == RewardType::Gem || type == RewardType::Ticket) Fly(type, kManyIcons, amountTxt->Self());
    shopPop->After(kUntilLanded, [popup = shopPop] { popup->UpdateCurrencyBars(); });
}

const ShopSO& ShopPopup::Catalogue() const {
    return *Shop().shopSO;
}

// The shop is looked up in the current office at each call, and a missing one is raised here
// instead of being passed on as null.
ShopManager& ShopPopup::Shop() const {
    const Ref<ShopManager> shop = CurrentOffice().shopManager;
    if (!shop) Raise("the office has no shop");
    return *shop;
}

// The cards are filled again each time the window is enabled. Inventory is watched beside the
// balance, so that a change in what the player owns also reaches the buttons.
void ShopPopup::OnEnabled() {
    SetPacks();
    WhileEnabled(Economy::onBalanceUpdated(), [this](const CurrencyBalance&) { RefreshCards(); });
    WhileEnabled(Economy::onPlayersInventoryItemUpdated(), [this](const PlayerInventoryItem&) { RefreshCards(); });
}

// The part may have been chosen before this frame, so the kept one is applied again here. Its
// initial value, 0, moves nothing.
void ShopPopup::OnFirstFrame() {
    WindowWithResult::OnFirstFrame();
    UpdateCurrencyBars();
    SetShowPart(_showPart);
}

// Each card must find its pack. A title that the catalogue lacks is raised, and a gem or ticket
// card beyond the end of its list fails in at(): with six cards and four packs, the fifth card
// does. Packs beyond the number of cards are simply not shown.
void ShopPopup::SetPacks() {
    const ShopSO& shop = Catalogue();
    const auto mini = [&](std::string_view title) -> const ShopSpecialPack& {
        const ShopSpecialPack* pack = shop.GetMiniPack(title);
        if (!pack) Raise("the shop has no mini pack {}", title);
        return *pack;
    };
    noAdItem->Initialized(mini(kNoAdsPack));
    ticketItem->Initialized(mini(ShopManager::kTicketPack));
    // Cards and titles are paired by position, so this order must stay that of kSpecialPacks, and
    // neither can grow without the other.
    const std::array cards{superPackItem, megaPackItem, legendaryPackItem, hackerPack};
    for (size_t card = 0; card < cards.size(); ++card) {
        const ShopSpecialPack* pack = shop.GetSpecialPack(kSpecialPacks[card]);
        if (!pack) Raise("the shop has no special pack {}", kSpecialPacks[card]);
        cards[card]->Initialized(*pack);
    }
    for (size_t card = 0; card < gemPacks.size(); ++card) gemPacks[card]->Initialized(shop.gemList.at(card));
    for (size_t card = 0; card < ticketPacks.size(); ++card) ticketPacks[card]->Initialized(shop.ticketList.at(card));
    LocalizationManager::ChangeLanguage();
    RefreshCards();
}

// The three kinds of card share only their base, hence the plain pointers, collected anew at each
// call. All six named cards must be set, since each is dereferenced here.
std::vector<ShopCard*> ShopPopup::Cards() const {
    std::vector<ShopCard*> cards{&*noAdItem,     &*ticketItem,        &*superPackItem,
                                 &*megaPackItem, &*legendaryPackItem, &*hackerPack};
    for (const Ref<ShopItem>& card : gemPacks) cards.push_back(&*card);
    for (const Ref<ShopItem>& card : ticketPacks) cards.push_back(&*card);
    return cards;
}

void ShopPopup::RefreshCards() {
    for (ShopCard* card : Cards()) card->Refresh();
}

void ShopPopup::UpdateCurrencyBars() {
    for (const RevenueType currency :
         {RevenueType::moneycurrency, RevenueType::gemcurrency, RevenueType::skipitcurrency}) {
        UpdateCurrencyBar(currency);
    }
}

// Writes the balance itself and not a difference, so repeated or overlapping refreshes do no harm.
// A currency other than money and gems goes to the ticket counter.
void ShopPopup::UpdateCurrencyBar(RevenueType currency) {
    const Ref<Text> counter = currency == RevenueType::moneycurrency
                                  ? cashText
                                  : (currency == RevenueType::gemcurrency ? gemText : ticketText);
    counter->SetText(std::to_string(Balance::Get(currency)));
}

Ref<Object> ShopPopup::TargetOf(RewardType type) const {
    return type == RewardType::Cash ? moneyTarget : (type == RewardType::Gem ? gemTarget : ticketTarget);
}

// The part is remembered even when nothing scrolls, for OnFirstFrame to apply.
void ShopPopup::SetShowPart(int index) {
    _showPart = index;
    if (index == 1) content->ScrollTo(*gemPart);
    if (index == 2) content->ScrollTo(*ticketPart);
}

// The result is set before the panel starts to shrink, so that it is in place by the time the
// window is gone.
void ShopPopup::ClosePopup() {
    SetResultData(ShopResult::Close);
    Simulation::Schedule<EnablePlayerInput>();
    ShrinkPanel();
}

void WindowHelper::ShowShopPopup(WindowShowType rule, int showPartIndex) {
    Show<ShopPopup>(
        WindowType::ShopPopup, rule, [showPartIndex](ShopPopup& popup) { popup.SetShowPart(showPartIndex); },
        "OpenShopPopup");
}

Ref<ShopPopup> WindowHelper::GetShopPopup() {
    return WindowController::GetDialogAsync(WindowType::ShopPopup).As<ShopPopup>();
}

// Both arguments are ignored and the result is always null, so a caller has to test it.
Ref<ShopPopup> WindowHelper::ShowShopPopupObject(WindowShowType, int) {
    Log::Warning("A window that is made at once is not made; the shop window comes only the usual way");
    return nullptr;
}

} // namespace Quillmont
