#pragma once

#include "game/exchange/ExchangeManager.h"
#include "packages/windows/Popup.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Image;
class Slider;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class ExchangePopup;

/// One trade: a slider chooses how much to give, in whole multiples of the price.
class ExchangeItem : public Component {
public:
    void Initialized(ExchangeType type);
    void SliderChangeValue() { UpdateAmount(ChosenAmount()); }
    void SellClick();

    Ref<Image> firstCurrencyIcon; ///< What is given.
    Ref<Image> finalCurrencyIcon; ///< What is received.
    Ref<Text> firstCurrencyAmount;
    Ref<Text> finalCurrencyAmount;
    Ref<Slider> slider;
    Ref<ExchangePopup> popup;

private:
    int InWholePrices(int64_t amount) const;
    int ChosenAmount() const;
    void UpdateAmount(int amount);

    ExchangeType _type = ExchangeType::GemToCash;
    int _firstMaxAmount = 0;
    int _finalMaxAmount = 0; ///< What the slider's amount buys.
};

/// A row that buys with cash.
class ExchangeItem1 final : public ExchangeItem {};

/// The exchange machine's window: sells gems and tickets, buys gems, and offers a bonus for an advert.
class ExchangePopup final : public Popup {
public:
    /// Refills the rows once a trade that was asked for now has been settled.
    void UpdateAllItems();
    void clickSellAllBtn();
    void AdsReward();
    void CurrencyAnimCash(const Object& from);
    void CurrencyAnimGem(const Object& from, int number);

    std::vector<Ref<ExchangeItem>> items;
    std::vector<Ref<ExchangeItem1>> items1;
    Ref<CurrencyAnim> cAnim;
    int cashReward = 100;
    int ticketReward = 1;
    Ref<Object> initPoint; ///< Where the bonus flies from.

private:
    void OnEnabled() override { InitializeRows(); }
    void InitializeRows();
    /// Needs no window, since the advert may outlast it.
    static void RewardEX(int cash, int tickets);
    void ShowBonus();
    void Fly(RevenueType currency, int count, const Object& from);
};

namespace WindowHelper {
Ref<ExchangePopup> ShowExchangePopup(WindowShowType rule);
}

} // namespace Quillmont
