/*
 * Shows each trade as a row with a slider and passes the chosen amount to ExchangeManager, which
 * settles it a second later even if the window has closed. Initialized fills a row from the terms
 * and the balance; UpdateAmount works out what the row would give, and SellClick goes by that
 * result when it flies icons. An advert pays a bonus through the same manager, with the flying
 * icons and the refresh of the rows timed to its two payments.
 */
#include "game/exchange/ExchangePopup.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/sound/AudioManager.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr int kTradeIcons = 3;
constexpr int kBonusIcons = 10;

ExchangeManager& Manager() {
    return *CurrentOffice().exchangeManager;
}

Sprite IconOf(RevenueType currency) {
    const SpriteHolder& sprites = SpriteHolder::Load();
    if (currency == RevenueType::moneycurrency) return Sprite(sprites.cash);
    return Sprite(currency == RevenueType::gemcurrency ? sprites.gem : sprites.ticket);
}

Ref<Object> BarOf(RevenueType currency) {
    const OfficeModel& office = CurrentOffice();
    if (currency == RevenueType::moneycurrency) return office.cashPos;
    return currency == RevenueType::gemcurrency ? office.gemPos : office.ticketPos;
}

} // namespace

void ExchangeItem::Initialized(ExchangeType type) {
    _type = type;
    const ExchangeTerms terms = Manager().TermsOf(type);
    firstCurrencyIcon->sprite = IconOf(terms.from);
    finalCurrencyIcon->sprite = IconOf(terms.to);
    // With a balance of 1700 and a price of 500 the slider ends at 1500 and starts at 500; with
    // less than one price both are 0.
    _firstMaxAmount = InWholePrices(Balance::Get(terms.from));
    slider->SetRange(0, float(_firstMaxAmount));
    slider->SetValue(_firstMaxAmount > 0 ? float(terms.price) : 0);
    SliderChangeValue();
}

int ExchangeItem::InWholePrices(int64_t amount) const {
    const int price = Manager().TermsOf(_type).price;
    // Capped before the cast, since the balance may exceed an int.
    const int capped = int(std::min<int64_t>(amount, std::numeric_limits<int>::max()));
    return price > 0 ? capped - capped % price : 0;
}

// At a price of 1, a maximum of 16777219 becomes 16777220 as a float; the minimum brings it back
// to what the balance covers.
int ExchangeItem::ChosenAmount() const {
    // The slider's float may round a large balance up.
    return std::min(InWholePrices(int64_t(slider->Value())), _firstMaxAmount);
}

void ExchangeItem::UpdateAmount(int amount) {
    _finalMaxAmount = Manager().GetExchangeAmount(_type, amount);
    firstCurrencyAmount->SetText(UIExtension::GetNumber(float(amount)));
    finalCurrencyAmount->SetText(UIExtension::GetNumber(float(_finalMaxAmount)));
}

void ExchangeItem::SellClick() {
    if (_finalMaxAmount > 0 && Manager().TermsOf(_type).to == RevenueType::moneycurrency) {
        popup->CurrencyAnimCash(finalCurrencyIcon->Self());
    } else if (_finalMaxAmount > 0) {
        popup->CurrencyAnimGem(finalCurrencyIcon->Self(), _finalMaxAmount);
    }
    Simulation::Schedule<UseExchangeEvent>();
    // Before Initialized, which puts the slider back to one price.
    Manager().DoExchange(_type, ChosenAmount());
    Initialized(_type);
}

void ExchangePopup::InitializeRows() {
    items.at(0)->Initialized(ExchangeType::GemToCash);
    items.at(1)->Initialized(ExchangeType::TicketToCash);
    items1.at(0)->Initialized(ExchangeType::CashToGem);
}

void ExchangePopup::UpdateAllItems() {
    // The further frame puts it after the trade, which falls due at the same moment.
    After(ExchangeManager::kDelaySeconds, [this] { After(NextFrame(), [this] { InitializeRows(); }); });
}

void ExchangePopup::clickSellAllBtn() {
    for (const auto& row : items) row->SellClick();
    for (const auto& row : items1) row->SellClick();
}

void ExchangePopup::Fly(RevenueType currency, int count, const Object& from) {
    cAnim->icon = IconOf(currency);
    cAnim->ShowCurrencyAnim(count, from, BarOf(currency));
}

void ExchangePopup::CurrencyAnimCash(const Object& from) {
    Fly(RevenueType::moneycurrency, kTradeIcons, from);
    AudioManager::PlaySoundEffect(AudioType::CollectMoney);
}

void ExchangePopup::CurrencyAnimGem(const Object& from, int number) {
    // A single gem flies as one icon, not three.
    Fly(RevenueType::gemcurrency, number == 1 ? 1 : kTradeIcons, from);
    AudioManager::PlaySoundEffect(AudioType::CollectMoney);
}

void ExchangePopup::AdsReward() {
    // The amounts are copied and RewardEX needs no window, so a bonus earned by the advert is paid
    // even if the window closed meanwhile; only the icons are left out.
    const auto pay = [self = Ref<ExchangePopup>(this), cash = cashReward, tickets = ticketReward] {
        RewardEX(cash, tickets);
        if (self) self->ShowBonus();
        Simulation::Schedule<ADSuccessfulEvent>();
    };
    AdsController::ShowRewardVideo(
        pay, [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; }, "free_prize2");
}

void ExchangePopup::RewardEX(int cash, int tickets) {
    Simulation::Schedule<UseExchangeEvent>();
    Manager().PayBonus(cash, tickets);
}

// Follows PayBonus: the cash icons fly at once for the payment at 1 second, the ticket at 1 second
// for the payment at 2. UpdateAllItems, called at 1 second, waits one more and so reads the
// balance with both paid.
void ExchangePopup::ShowBonus() {
    Fly(RevenueType::moneycurrency, kBonusIcons, *initPoint);
    After(ExchangeManager::kDelaySeconds, [this] {
        Fly(RevenueType::skipitcurrency, 1, *initPoint);
        UpdateAllItems();
    });
}

Ref<ExchangePopup> WindowHelper::ShowExchangePopup(WindowShowType rule) {
    return Show<ExchangePopup>(WindowType::ExchangePopup, rule, {}, "OpenExchangePopup");
}

} // namespace Quillmont
