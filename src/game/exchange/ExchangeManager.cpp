/*
 * Turns an amount into a trade at whole prices and settles it after a delay against the balance of
 * that moment. A bonus is promised before its delay starts and paid after it; OnFirstFrame pays
 * what an earlier run still owed.
 */
#include "game/exchange/ExchangeManager.h"

#include "game/kernel/Balance.h"
#include "game/kernel/OwedPay.h"

namespace Quillmont {
namespace {

constexpr int64_t kLargestAmount = std::numeric_limits<int>::max();

// Reports count the bonus among the daily rewards.
OwedPay Bonus(RevenueType currency) {
    return {currency, "DailyRewards"};
}

} // namespace

ExchangeTerms ExchangeManager::TermsOf(ExchangeType type) const {
    using enum RevenueType;
    // Reports know both directions of the gem trade under one label.
    const ExchangeTerms terms[] = {
        {gemcurrency, moneycurrency, 1, data->cashAmountPerGem, "ExchangeGemToCash"},
        {skipitcurrency, moneycurrency, 1, data->cashAmountPerTicket, "ExchangeTicketToCash"},
        {moneycurrency, gemcurrency, data->gemPerCash, 1, "ExchangeGemToCash"},
        {moneycurrency, skipitcurrency, data->ticketPerCash, 1, "ExchangeCashToTicket"},
    };
    // The rows stand in the order of ExchangeType, whose value is the index.
    return terms[size_t(type)];
}

int ExchangeManager::GetExchangeAmount(ExchangeType type, int amount) const {
    const ExchangeTerms terms = TermsOf(type);
    if (terms.price <= 0) return 0;
    // Only whole prices count: 1700 at a price of 500 and a yield of 1 gives 3. The 64-bit product
    // cannot overflow before the limit is checked.
    const int64_t result = int64_t(amount / terms.price) * terms.yield;
    return result > 0 && result <= kLargestAmount ? int(result) : 0;
}

void ExchangeManager::DoExchange(ExchangeType type, int amount) {
    if (GetExchangeAmount(type, amount) > 0) After(kDelaySeconds, [=, this] { Settle(type, amount); });
}

void ExchangeManager::Settle(ExchangeType type, int amount) const {
    const ExchangeTerms terms = TermsOf(type);
    // What does not fill a price stays with the player: of 1700 at 500, 1500 is charged.
    const int charge = amount - amount % terms.price;
    const int credit = GetExchangeAmount(type, amount);
    // Checked again because the balance may have changed during the delay; the trade then falls
    // away as a whole.
    if (Balance::Get(terms.from) < charge || Balance::Get(terms.to) + credit > kLargestAmount) return;
    Balance::Increament(terms.to, credit, terms.reason);
    Balance::Decreament(terms.from, charge, terms.reason);
}

void ExchangeManager::PayBonus(int cash, int tickets) {
    // Both promises come before either delay, so a run that ends in between leaves them for
    // OnFirstFrame.
    Bonus(RevenueType::moneycurrency).Promise(cash);
    Bonus(RevenueType::skipitcurrency).Promise(tickets);
    After(kDelaySeconds, [cash] { Bonus(RevenueType::moneycurrency).Pay(cash); });
    After(2 * kDelaySeconds, [tickets] { Bonus(RevenueType::skipitcurrency).Pay(tickets); });
}

void ExchangeManager::OnFirstFrame() {
    Bonus(RevenueType::moneycurrency).PayAll();
    Bonus(RevenueType::skipitcurrency).PayAll();
}

} // namespace Quillmont
