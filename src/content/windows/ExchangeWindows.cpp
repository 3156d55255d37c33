/*
 * Builds the exchange window, with its trade rows, bonus and button for trading everything, and
 * the gem craft window with its countdown. Each trade row has a component for its slider and its
 * button, and a link back to the popup, which keeps the rows in lists and refreshes them after a
 * trade. The gem craft window hands its texts and buttons to its popup, whose sample also needs a
 * vending machine.
 */
#include "content/windows/ExchangeWindows.h"

#include "content/windows/PopupFrame.h"
#include "game/exchange/ExchangePopup.h"
#include "game/exchange/GemCraftPopup.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Office1Model.h"
#include "game/stations/VendingMachine.h"

namespace Quillmont {
namespace {

constexpr float kTradeHeight = 116;

TextStyle Leading() {
    return Theme::Get().name.Aligned(TextAlign::Start);
}

struct Amount {
    Image& icon;
    Text& text;
};

// An icon with a text beside it: 44 for the icon, and the text from 50 to the cell's end at 140.
// Without a sprite and a text it stays blank for the row to fill.
Amount AddAmount(const Image& card, std::string name, float x, Sprite icon = {}, std::string text = {}) {
    const RectTransform& cell = AddRect(card, std::move(name), Place::TopLeft(x, 10, 140, 44));
    return {AddImage(cell, "icon", Place::Left(0, 0, 44, 44), std::move(icon)),
            AddText(cell, "amount", Place::Fill(50, 0, 0, 0), std::move(text), Leading())};
}

// Row has to derive from ExchangeItem, whose methods are bound to it below.
template <class Row>
Row& AddTrade(ExchangePopup& popup, const LayoutGroup& rows, std::string name, TextId verb, Tone tone) {
    const Image& card = AddShape(rows, std::move(name), Place::TopBand(0, kTradeHeight), Theme::Get().row);
    auto& row = card.Self().Add<Row>();
    row.popup = popup;
    const Amount given = AddAmount(card, "given", 16);
    // The given amount spans 16 to 156, the arrow 162 to 194 and this one 204 to 344, so a wider
    // cell would run into the arrow.
    const Amount received = AddAmount(card, "received", 204);
    AddImage(card, "arrow", Place::TopLeft(162, 16, 32, 32), Sprite("chevron")).mirrors = true;
    row.firstCurrencyIcon = given.icon;
    row.firstCurrencyAmount = given.text;
    row.finalCurrencyIcon = received.icon;
    row.finalCurrencyAmount = received.text;

    // The slider's top is at 116 - 13 - 44 = 59, 5 below the amounts, which end at 10 + 44 = 54.
    row.slider = Kit::AddSlider(card, "slider", Place::BottomLeft(20, 13, 312, 44), tone);
    row.slider->wholeNumbers = true;
    row.slider->onChanged.Add(row, &ExchangeItem::SliderChangeValue);
    Button& trade = *AddPlainButton(card, "trade", Place::Right(12, 2, 108, 72), verb, tone).button;
    // The trade is added before the refresh, and the order matters: a refresh that ran first would
    // leave the rows showing the amounts from before the trade. The refresh covers all rows, since
    // a trade in one changes what the others can offer.
    trade.onClickAuthored.Add(row, &ExchangeItem::SellClick);
    trade.onClickAuthored.Add(popup, &ExchangePopup::UpdateAllItems);
    return row;
}

void AddBonus(ExchangePopup& popup, const LayoutGroup& rows) {
    const Image& card = AddShape(rows, "bonus", Place::TopBand(0, 104), Theme::Get().well);
    AddLocalizedText(card, "name", Place::BottomLeft(18, 10, 300, 34), "ExchangeBonus", Leading());
    // The rewards are read once, as the window is built; a later change to the popup's values
    // would not reach these texts.
    AddAmount(card, "cash", 16, Sprite("cash"), fmt::format("+{}", popup.cashReward));
    AddAmount(card, "tickets", 204, Sprite("ticket"), fmt::format("+{}", popup.ticketReward));
    const MyButton& advert = AddAdButton(card, "advert", Place::Right(12, 0, 108, 80));
    advert.button->onClickAuthored.Add(popup, &ExchangePopup::AdsReward);
    popup.initPoint = advert.Self();
}

void BuildExchangePopup(Object& root) {
    auto& popup = root.Add<ExchangePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "ExchangeTitle", 630);
    const LayoutGroup& rows = AddColumn(frame.body, "rows", Place::Fill(), {.spacing = Kit::kGap, .alignment{0.5f, 1}});
    // Each call also adds its row to the column, and a braced list is evaluated from left to
    // right, so the order here is the order on screen: gems, tickets, then the purchase row.
    popup.items = {AddTrade<ExchangeItem>(popup, rows, "sellGems", "ExchangeSell", Tone::Green),
                   AddTrade<ExchangeItem>(popup, rows, "sellTickets", "ExchangeSell", Tone::Green)};
    popup.items1 = {AddTrade<ExchangeItem1>(popup, rows, "buyGems", "ExchangeBuy", Tone::Violet)};
    Button& all = *AddPlainButton(rows, "all", Place::Sized(240, 62), "ExchangeAll", Tone::Orange).button;
    // Trade first and refresh second, as in the rows.
    all.onClickAuthored.Add(popup, &ExchangePopup::clickSellAllBtn);
    all.onClickAuthored.Add(popup, &ExchangePopup::UpdateAllItems);
    AddBonus(popup, rows);
    popup.cAnim = AddCurrencyAnim(popup);
}

void BuildGemCraftPopup(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<GemCraftPopup>();
    const RectTransform& body = AddPopupFrame(popup, "GemCraftTitle", 500, 460).body;
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(4, 200));
    AddImage(stage, "machine", Place::Center(-80, 2, 190, 190), Sprite::Portrait("stations/gem_machine"));
    AddImage(stage, "bench", Place::Center(90, -12, 170, 170), Sprite::Portrait("stations/gem_bench"));

    const Image& card = AddShape(body, "countdown", Place::TopBand(215, 72), theme.row);
    AddImage(card, "icon", Place::Left(14, 2, 46, 46), Sprite("clock"));
    // Keeps 140 free at its end for the time, which takes 14 + 120 = 134.
    AddLocalizedText(card, "label", Place::Fill(70, 0, 140, 4), "GemCraftNext", theme.name);
    popup.remainingTime = AddText(card, "time", Place::Right(14, 2, 120, 48), "", theme.heading);
    AddLocalizedText(body, "hint", Place::TopBand(294, 56, 8), "GemCraftHint", theme.body);

    // Both buttons stand in this one place, so the popup gets the two objects and has to show one
    // at a time.
    const Place place = Place::Bottom(0, 4, 220, 72);
    const MyButton& advert = AddAdButton(body, "advert", place);
    const MyButton& ticket = AddTicketButton(body, "ticket", place);
    advert.button->onClickAuthored.Add(popup, &GemCraftPopup::AdBtnClick);
    ticket.button->onClickAuthored.Add(popup, &GemCraftPopup::TicketBtnClick);
    popup.adsBtn = advert.Self();
    popup.adTXt = advert._text;
    popup.ticketBtn = ticket.Self();
    popup.ticketTXt = ticket._text;
}

// The popup works on a vending machine, so the sample makes one with the gem factory of
// Office1Model, which must therefore exist. It stands 100 units below the ground's origin, away
// from the view, and is assigned before Initialized is called.
void FillGemCraftSample(GemCraftPopup& popup) {
    const Vec3 outOfSight = -100.0f * kUp;
    popup._vendingMachine = Simulation::GetModel<Office1Model>().vecndingMachineFactory_Gem.Create(outOfSight);
    popup.Initialized();
}

} // namespace

// The exchange window is registered without a sample filler, the gem craft window with one.
void RegisterExchangeWindows() {
    RegisterWindow(WindowType::ExchangePopup, BuildExchangePopup);
    RegisterWindow<GemCraftPopup>(WindowType::GemCraftPopup, BuildGemCraftPopup, FillGemCraftSample);
}

} // namespace Quillmont
