/*
 * Adds to and takes from the player's balances through the economy package, with a log line and an
 * analytics record. The public methods pick a currency, schedule an event for some of the changes
 * and hand the amount to Credit or Debit. Both build it from the definition that
 * GetCurrencyDefinition finds, so a currency has to be listed in the asset "Balance" before it can
 * be read or changed.
 */
#include "game/kernel/Balance.h"

#include "game/kernel/messages/MoneyMessages.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

using enum RevenueType;

CurrencyExchangeItem AmountOf(RevenueType type, int amount) {
    return Economy::CreateCurrencyInstance(Balance::GetCurrencyDefinition(type), amount);
}

void Credit(RevenueType type, int amount, const std::string& label, const char* logTag) {
    Economy::IncrementBalance(AmountOf(type, amount));
    Log::Info(fmt::format("{}---{}", logTag, Balance::Get(type)));
    AnalyticsController::ItemAcquired("income", label, NameOf(type), float(amount));
}

// The log line is written for a refused payment too and then shows the balance as it stood;
// analytics hears of paid ones only.
bool Debit(RevenueType type, int amount, const std::string& label, const char* logTag) {
    const bool paid = Economy::DecrementBalance(AmountOf(type, amount)) == Economy::Result::Successful;
    Log::Info(fmt::format("{}---{}", logTag, Balance::Get(type)));
    if (paid) AnalyticsController::ItemSpent("inventory", label, NameOf(type), float(amount));
    return paid;
}

} // namespace

int64_t Balance::Get(RevenueType type) {
    return Economy::GetPlayerBalance(GetCurrencyDefinition(type).Id)->Balance;
}

void Balance::Increament(RevenueType type, int amount, const std::string& label) {
    switch (type) {
        case moneycurrency: return IncreamentCash(amount, label);
        case gemcurrency: return IncreamentGem(amount, label);
        case skipitcurrency: return IncreamentSkipIt(amount, label);
    }
}

void Balance::IncreamentCash(int amount, const std::string& label) {
    Credit(moneycurrency, amount, label, "Cash");
    // The currency is filled in after Schedule has returned, so this relies on the event not being
    // run inside that call.
    Simulation::Schedule<TokenGetEvent>().currency = AmountOf(moneycurrency, amount);
}

void Balance::IncreamentGem(int amount, const std::string& label) {
    Simulation::Schedule<GemGetEvent>().currency = AmountOf(gemcurrency, amount);
    Credit(gemcurrency, amount, label, "Gem");
}

void Balance::IncreamentSkipIt(int amount, const std::string& label) {
    Simulation::Schedule<CheckHasTicketEvent>();
    Credit(skipitcurrency, amount, label, "SkipIt");
}

bool Balance::Decreament(RevenueType type, int amount, const std::string& label) {
    if (type == moneycurrency) return DecreamentCash(amount, label);
    // Whatever is neither cash nor gems is paid in tickets.
    return type == gemcurrency ? DecreamentGem(amount, label) : DecreamentSkipIt(amount, label);
}

bool Balance::DecreamentCash(int amount, const std::string& label) {
    return Debit(moneycurrency, amount, label, "DecCash");
}

bool Balance::DecreamentGem(int amount, const std::string& label) {
    return Debit(gemcurrency, amount, label, "DecGem");
}

bool Balance::DecreamentSkipIt(int amount, const std::string& label) {
    // Scheduled before the outcome is known, so a refused payment raises it as well.
    Simulation::Schedule<CheckHasTicketEvent>();
    return Debit(skipitcurrency, amount, label, "DecSkipIt");
}

// Matches each definition's Id against NameOf(type); the first match counts, and a type without
// one ends in Raise.
CurrencyDefinition& Balance::GetCurrencyDefinition(RevenueType type) {
    const std::string id = NameOf(type);
    for (const Ref<CurrencyDefinition>& currency : DataAsset<BalanceSo>("Balance").currencyDefinition) {
        if (currency->Id == id) return *currency;
    }
    Raise("the asset \"Balance\" does not list {}", id);
}

} // namespace Quillmont
