#pragma once

#include "game/Quillmont.h"
#include "game/kernel/DataAssets.h"

namespace Quillmont {

enum class ExchangeType { GemToCash, TicketToCash, CashToGem, CashToTicket };

/// What an exchange takes and gives: `price` of `from` buys `yield` of `to`.
struct ExchangeTerms {
    RevenueType from;
    RevenueType to;
    int price;
    int yield;
    const char* reason; ///< For analytics.
};

/// Trades one currency for another. It outlives the window, so whatever it has promised is paid.
class ExchangeManager final : public Component {
public:
    ExchangeTerms TermsOf(ExchangeType type) const;
    /// 0 also when the result would be too large to credit.
    int GetExchangeAmount(ExchangeType type, int amount) const;
    /// Takes effect a second later, if the balance then covers it.
    void DoExchange(ExchangeType type, int amount);
    /// The cash after a second, and the tickets after another.
    void PayBonus(int cash, int tickets);

    static constexpr float kDelaySeconds = 1;
    Ref<ExchangeSo> data;

private:
    void OnFirstFrame() override;
    void Settle(ExchangeType type, int amount) const;
};

} // namespace Quillmont
