/*
 * Builds the shop window and the introduction that points at the HUD's shop button. Three balances
 * stay fixed above a scrolling list with the reward road, the mini packs, the special packs and
 * the rows of gem and ticket packs. The builders lay out each card, store its widgets in the
 * card's fields and send its button to ShopCard::BuyClick. Order matters: the balances come first
 * because the road reads popup.moneyTarget, and the shared CurrencyAnim is handed out last, once
 * all the cards exist.
 */
#include "content/windows/ShopWindow.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "game/boss/BossPopups.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Revenue.h"
#include "game/shop/RewardRoadMap.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPopup.h"

namespace Quillmont {
namespace {

// The window's width less the frame's trim. The headers, cards and rows in the scrolled list are
// all this wide.
constexpr float kWidth = Kit::kWindowWidth - Kit::kWindowTrim.x;
constexpr float kHeaderHeight = 38;
constexpr float kCountersHeight = 46;
constexpr float kRoadHeight = 184;
constexpr float kMiniHeight = 214;
constexpr float kSpecialHeight = 112;
constexpr float kPackHeight = 206;
constexpr int kPacksInARow = 3;

TextStyle Leading(TextStyle style) {
    return style.Aligned(TextAlign::Start);
}

/// A balance at the top of the window; its icon is where that currency's icons land.
Object& AddCounter(const RectTransform& strip, const char* icon, float x, Ref<Text>& text) {
    const Image& face =
        AddShape(strip, std::string(icon) + "Counter", Place::Left(x, 0, 148, 40), Theme::Get().counter);
    // The text starts 40 in, clear of the icon, which hangs 6 over the left edge and ends at 36.
    text = AddText(face, "amount", Place::Fill(40, 2, 8, 2), "0", Theme::Get().price.Sized(22).Fitted());
    return AddImage(face, "icon", Place::Left(-6, 0, 42, 42), Sprite(icon)).Self();
}

void AddHeader(const LayoutGroup& list, std::string name, TextId text) {
    const RectTransform& header = AddRect(list, std::move(name), Place::Sized(kWidth, kHeaderHeight));
    AddLocalizedText(header, "title", Place::Fill(8, 0, 8, 0), std::move(text),
                     Leading(Theme::Get().heading.Sized(26)));
}

/// A price on a button, with the currency's icon above it.
template <class Card>
void AddBuyButton(Card& card, UiParent parent, const Place& place, Tone tone = Tone::Green) {
    // The card receives the click and the references, while parent only holds the button; for the
    // no-ads pack they are the same object. Card has to derive from ShopCard, since the bound
    // handler is a ShopCard method.
    const ButtonParts buy = Kit::AddPriceButton(parent, "buy", place, "", tone, Sprite("cash"));
    buy.button.onClickAuthored.Add(card, &ShopCard::BuyClick);
    card.buyBtn = buy.button;
    card.priceIcon = buy.icon;
    card.priceTxt = buy.label;
}

// The cell is for showing or hiding an amount together with its icon, the text for its figure.
// Both are references and last only as long as the objects in the scene.
struct Amount {
    Object& cell;
    Text& text;
};

// The text is a direct child of the cell. AddMiniPacks relies on that when it reaches the cell
// through the text's parent.
Amount AddAmount(UiParent parent, std::string name, const Place& place, const char* icon) {
    const RectTransform& cell = AddRect(parent, std::move(name), place);
    AddImage(cell, "icon", Place::Left(0, 0, 34, 34), Sprite(icon));
    return {cell.Self(), AddText(cell, "amount", Place::Fill(38, 0, 0, 0), "", Leading(Theme::Get().name.Sized(22)))};
}

// Needs popup.moneyTarget to be set already, as the road takes its cash target from it.
void AddRoad(ShopPopup& popup, const LayoutGroup& list) {
    const Theme& theme = Theme::Get();
    AddHeader(list, "roadTitle", "ShopFreeCash");
    const Image& card = AddShape(list, "road", Place::Sized(kWidth, kRoadHeight), theme.well);
    auto& road = card.Self().Add<RewardRoadMap>();
    AddLocalizedText(card, "hint", Place::TopBand(6, 26, 16), "ShopRoadHint", theme.note.Fitted());
    road.filler = Kit::AddBar(card, "progress", Place::TopBand(36, 18, 40), Tone::Green).fill;
    road.cAnim = AddCurrencyAnim(popup);
    road.cashTarget = popup.moneyTarget;
    using Handler = void (RewardRoadMap::*)();
    // The handlers take no argument, so each prize has a method of its own, paired with its button
    // by index.
    constexpr std::array<Handler, 3> kClaims{&RewardRoadMap::FreeBtn1, &RewardRoadMap::FreeBtn2,
                                             &RewardRoadMap::FreeBtn3};
    for (size_t prize = 0; prize < 3; ++prize) {
        // The offset is from the middle of the card: -146, 0 and 146 for the three prizes. With
        // buttons 126 wide, that leaves 20 between neighbours.
        const float x = (float(prize) - 1) * 146;
        const Place place = Place::Top(x, 70, 126, 104);
        // The flash is added before the button so that it lies behind it. At 138 by 116 around a
        // button of 126 by 104, it shows as a rim of 6 on every side.
        road.flashs[prize] = AddShape(card, fmt::format("flash{}", prize + 1), Place::Top(x, 64, 138, 116),
                                      theme.ButtonShape(Tone::Yellow))
                                 .Self();
        const ButtonParts claim =
            Kit::AddPriceButton(card, fmt::format("prize{}", prize + 1), place, "", Tone::Blue, Sprite("cash"));
        claim.button.onClickAuthored.Add(road, kClaims[prize]);
        AddImage(claim.face, "advert", Place::TopLeft(-8, -8, 34, 34), Sprite("ad"));
        road.freebtns[prize] = claim.button;
        road.rewardTxt[prize] = claim.label;
        road.amountsAnim[prize] = claim.icon.Self();
        road.marks[prize] = AddImage(claim.face, "mark", Place::TopRight(-10, -10, 38, 38), Sprite("check")).Self();
    }
}

// Builds all of a mini card but its button, because the two cards use different kinds. The caller
// has to set buyBtn, priceIcon and priceTxt. The icon gets no sprite here.
MiniPackItem& AddMiniCard(ShopPopup& popup, const RectTransform& row, std::string name, float x, TextId title) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(row, std::move(name), Place::Left(x, 0, 232, kMiniHeight), theme.row);
    auto& card = face.Self().Add<MiniPackItem>();
    card.shopPop = popup;
    AddLocalizedText(face, "title", Place::TopBand(8, 32, 8), std::move(title), theme.name.Fitted());
    card.icon = AddImage(face, "icon", Place::Top(0, 42, 66, 66));
    card.cash = AddAmount(face, "cash", Place::Top(-54, 112, 100, 30), "cash").text;
    card.ticket = AddAmount(face, "ticket", Place::Top(54, 112, 80, 30), "ticket").text;
    return card;
}

// The cards are 232 wide and start at 0 and 244, which leaves 12 between them.
void AddMiniPacks(ShopPopup& popup, const LayoutGroup& list) {
    const RectTransform& row = AddRect(list, "miniPacks", Place::Sized(kWidth, kMiniHeight));

    // The title's text id is the popup's own constant for this pack, so a change to that constant
    // also changes which text is looked up.
    MiniPackItem& noAds = AddMiniCard(popup, row, "noAds", 0, std::string(ShopPopup::kNoAdsPack));
    AddBuyButton(noAds, noAds, Place::Bottom(0, 10, 130, 72), Tone::Violet);
    // This pack shows no amounts. Hiding the parents takes the icons away along with the texts.
    noAds.cash->Self().Parent()->Hide();
    noAds.ticket->Self().Parent()->Hide();
    // The buy button and the owned mark take up the same place at the bottom of the card, so only
    // one of them can be shown at a time without overlap.
    auto& owned = noAds.Self().Add<RemoveAdsButton>();
    owned.adsremoveButton = noAds.buyBtn->Self();
    owned.removedMark =
        AddLocalizedText(noAds, "owned", Place::Bottom(0, 24, 180, 40), "ShopOwned", Theme::Get().heading.Sized(24))
            .Self();

    MiniPackItem& tickets = AddMiniCard(popup, row, "ticketPack", 244, std::string(ShopManager::kTicketPack));
    // An advert button replaces the price button here, so the three fields that AddBuyButton would
    // fill are set by hand. The click still goes to BuyClick.
    const MyButton& advert = AddAdButton(tickets, "buy", Place::Bottom(0, 12, 130, 58));
    advert.button->onClickAuthored.Add(tickets, &ShopCard::BuyClick);
    tickets.buyBtn = advert.button;
    tickets.priceIcon = advert._icon;
    tickets.priceTxt = advert._text;
    popup.noAdItem = noAds;
    popup.ticketItem = tickets;
}

// The three amounts share a strip 240 wide: gems from 0 to 80, tickets from 90 to 160 and cash
// from 166 to 240. A wider cell would need the others moved.
SpecialPaclItem& AddSpecialCard(ShopPopup& popup, const LayoutGroup& list, std::string name) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(list, std::move(name), Place::Sized(kWidth, kSpecialHeight), theme.row);
    auto& card = face.Self().Add<SpecialPaclItem>();
    card.shopPop = popup;
    card.icon = Kit::AddTile(face, "tile", Place::Left(Kit::kGap, 0, 86, 86), {}, Tone::Teal).icon;
    card.titleTxt = AddLocalizedText(face, "title", Place::TopLeft(108, 12, 240, 34), {}, Leading(theme.name.Fitted()));
    const RectTransform& amounts = AddRect(face, "amounts", Place::TopLeft(108, 52, 240, 40));
    const Amount gems = AddAmount(amounts, "gems", Place::Left(0, 0, 80, 36), "gem");
    const Amount tickets = AddAmount(amounts, "tickets", Place::Left(90, 0, 70, 36), "ticket");
    const Amount cash = AddAmount(amounts, "cash", Place::Left(166, 0, 74, 36), "cash");
    card.gemTxt = gems.text;
    card.skipItTxt = tickets.text;
    card.cashTxt = cash.text;
    // Cash is the one amount whose cell is kept as well, so that it can be hidden with its icon.
    card.cashGroup = cash.cell;
    const LabelParts badge = Kit::AddBadge(face, "");
    // Inside the card's side, which is the edge of the scrolled view that clips it.
    badge.face.Rect().SetPlace(Place::TopLeft(4, -10, 58, 30));
    card.offer = badge.face.Self();
    card.offerTxt = badge.label;
    AddBuyButton(card, face, Place::Right(Kit::kGap, 0, Kit::kRowButton.x, Kit::kRowButton.y));
    return card;
}

ShopItem& AddPackCard(ShopPopup& popup, const RectTransform& row, std::string name, size_t column, const char* icon) {
    const Theme& theme = Theme::Get();
    // The gaps between the columns are taken off before dividing. If kWidth were 500 and the gap
    // 10, a card would be 160 wide and the columns would start at 0, 170 and 340, the last one
    // ending exactly at 500.
    const float width = (kWidth - Kit::kGap * (kPacksInARow - 1)) / kPacksInARow;
    const Image& face = AddShape(row, std::move(name),
                                 Place::Left(float(column) * (width + Kit::kGap), 0, width, kPackHeight), theme.row);
    auto& card = face.Self().Add<ShopItem>();
    card.shopPop = popup;
    card.titleTxt = AddLocalizedText(face, "title", Place::TopBand(8, 30, 6), {}, theme.name.Sized(19).Fitted());
    card.icon = AddImage(face, "icon", Place::Top(0, 38, 62, 62));
    const Amount amount = AddAmount(face, "amount", Place::Top(0, 100, 90, 28), icon);
    card.amountTxt = amount.text;
    AddBuyButton(card, face, Place::Bottom(0, 8, width - 24, 68));
    return card;
}

// Seven gem packs, for example, give gemsRow1 and gemsRow2 with three cards each and gemsRow3 with
// one, the cards being named gems1 to gems7. A count of zero adds no row and returns an empty
// list.
std::vector<Ref<ShopItem>> AddPacks(ShopPopup& popup, const LayoutGroup& list, const std::string& name, size_t count,
                                    const char* icon) {
    std::vector<Ref<ShopItem>> cards;
    Ref<RectTransform> row;
    for (size_t card = 0; card < count; ++card) {
        // True for card 0 as well, so row is set before its first use below.
        if (card % kPacksInARow == 0) {
            row =
                AddRect(list, fmt::format("{}Row{}", name, card / kPacksInARow + 1), Place::Sized(kWidth, kPackHeight));
        }
        cards.emplace_back(AddPackCard(popup, *row, fmt::format("{}{}", name, card + 1), card % kPacksInARow, icon));
    }
    return cards;
}

void BuildShopPopup(Object& root) {
    auto& popup = root.Add<ShopPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "CaptionShop", kTallestPopup);
    const RectTransform& strip = AddRect(frame.body, "balances", Place::TopBand(0, kCountersHeight));
    // The counters are 148 wide and start 156 apart, so 8 separates each from the next.
    popup.moneyTarget = AddCounter(strip, "cash", 8, popup.cashText);
    popup.gemTarget = AddCounter(strip, "gem", 164, popup.gemText);
    popup.ticketTarget = AddCounter(strip, "ticket", 320, popup.ticketText);

    // The top inset keeps the scrolled list 8 below the balances, which therefore stay in view.
    ScrollView& scroll = AddScrollView(frame.body, "packs", Place::Fill(0, kCountersHeight + 8, 0, 0),
                                       ScrollAxis::Vertical, {.spacing = Kit::kGap});
    popup.content = scroll;
    const LayoutGroup& list = scroll.content->Self().Get<LayoutGroup>();
    AddRoad(popup, list);
    AddMiniPacks(popup, list);
    AddHeader(list, "specialTitle", "OfferPacks");
    popup.superPackItem = AddSpecialCard(popup, list, "superPack");
    popup.megaPackItem = AddSpecialCard(popup, list, "megaPack");
    popup.legendaryPackItem = AddSpecialCard(popup, list, "legendaryPack");
    popup.hackerPack = AddSpecialCard(popup, list, "hackerPack");

    // The shop asset decides only how many cards are built here; its entries are not passed to
    // them.
    const ShopSO& shop = DataAsset<ShopSO>("Shop");
    AddHeader(list, "gemsTitle", "GemPack");
    // AddHeader returns nothing, so the heading is found by name. The string has to match the one
    // given on the line above, and the same goes for the tickets.
    popup.gemPart = list.Self().FindChild("gemsTitle");
    popup.gemPacks = AddPacks(popup, list, "gems", shop.gemList.size(), "gem");
    AddHeader(list, "ticketsTitle", "TicketPack");
    popup.ticketPart = list.Self().FindChild("ticketsTitle");
    popup.ticketPacks = AddPacks(popup, list, "tickets", shop.ticketList.size(), "ticket");
    CurrencyAnim& anim = AddCurrencyAnim(popup);
    // These cards are of different types, so pointers to their common base let one loop serve
    // them. The references are dereferenced here and have to be set by now.
    for (ShopCard* card :
         std::initializer_list<ShopCard*>{&*popup.noAdItem, &*popup.ticketItem, &*popup.superPackItem,
                                          &*popup.megaPackItem, &*popup.legendaryPackItem, &*popup.hackerPack}) {
        card->cAnim = anim;
    }
    for (const Ref<ShopItem>& card : popup.gemPacks) card->cAnim = anim;
    for (const Ref<ShopItem>& card : popup.ticketPacks) card->cAnim = anim;
}

// The revenue is set through a static call and so is not confined to this popup. Part 0 is then
// shown; the samples registered below ask for parts 1 and 2.
void FillSample(ShopPopup& popup) {
    Revenue::SetTotalRevenue(12345);
    popup.SetShowPart(0);
}

} // namespace

void RegisterShopWindow() {
    RegisterWindow<ShopPopup>(WindowType::ShopPopup, BuildShopPopup, FillSample);
    RegisterWindowSample({"ShopPopupGems", [] { WindowHelper::ShowShopPopup(WindowShowType::REPLACE_CURRENT, 1); }});
    RegisterWindowSample({"ShopPopupTickets", [] { WindowHelper::ShowShopPopup(WindowShowType::REPLACE_CURRENT, 2); }});
    // The introduction is already in the scene but starts hidden, so the search has to include
    // hidden objects. BuildShopOnBoard must have run before this sample is opened.
    RegisterWindowSample({"ShopOnBoard", [] { Scenes::Find<BossOnBoardPopUp>(Hidden::Include)->Self().Show(); }});
}

void BuildShopOnBoard(Object& root, MainPanel& hud) {
    auto& onBoard = root.Add<BossOnBoardPopUp>();
    // A panel of the HUD rather than a window on the stack: the back key leaves it be.
    onBoard.enableEscape = false;
    // The HUD's shop button is dereferenced here, so it has to exist before the introduction is
    // built.
    AddButtonIntroduction(root, "shop", *hud.shopBtn, Sprite("shop"), Sprite("shop"), WordIDs::ShopOnBoardDesc,
                          [&](Button& button) {
                              // Ending the introduction is added ahead of opening the shop, and
                              // both hang on the same button.
                              button.onClickAuthored.Add(onBoard, &BossOnBoardPopUp::EndCommandGameFlow);
                              button.onClickAuthored.Add(hud, &MainPanel::OpenShop);
                          });
}

} // namespace Quillmont
