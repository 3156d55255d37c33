#include "game/exchange/ExchangeManager.h"

#include "game/kernel/Balance.h"

namespace Quillmont {
namespace {

constexpr int64_t kLargestAmount = std::numeric_limits<int>::max();

void Credit(RevenueType currency, int amount, const std::string& reason) {
    switch (currency) {
        case RevenueType::moneycurrency: return Balance::IncreamentCash(amount, reason);
        case RevenueType::gemcurrency: return Balance::IncreamentGem(amount, reason);
        case RevenueType::skipitcurrency: return Balance::IncreamentSkipIt(amount, reason);
    }
}

bool Charge(RevenueType currency, int amount, const std::string& reason) {
    if (currency == RevenueType::moneycurrency) return Balance::DecreamentCash(amount, reason);
    if (currency == RevenueType::gemcurrency) return Balance::DecreamentGem(amount, reason);
    return Balance::DecreamentSkipIt(amount, reason);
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
    return terms[size_t(type)];
}

int ExchangeManager::GetExchangeAmount(ExchangeType type, int amount) const {
    const ExchangeTerms terms = TermsOf(type);
    if (terms.price <= 0) return 0;
    const int64_t result = int64_t(amount / terms.price) * terms.yield;
    return result > 0 && result <= kLargestAmount ? int(result) : 0;
}

void ExchangeManager::DoExchange(ExchangeType type, int amount) {
    if (GetExchangeAmount(type, amount) > 0) After(kDelaySeconds, [=, this] { Settle(type, amount); });
}

void ExchangeManager::Settle(ExchangeType type, int amount) const {
    const ExchangeTerms terms = TermsOf(type);
    const int charge = amount - amount % terms.price;
    const int credit = GetExchangeAmount(type, amount);
    if (Balance::Get(terms.from) < charge || Balance::Get(terms.to) + credit > kLargestAmount) return;
    Credit(terms.to, credit, terms.reason);
    Charge(terms.from, charge, terms.reason);
}

void ExchangeManager::PayBonus(int cash, int tickets) {
    After(kDelaySeconds, [cash] { Balance::IncreamentCash(cash, "DailyRewards"); });
    After(2 * kDelaySeconds, [tickets] { Balance::IncreamentSkipIt(tickets, "DailyRewards"); });
}

} // namespace Quillmont
