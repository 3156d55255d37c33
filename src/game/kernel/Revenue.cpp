/*
 * Keeps the running totals of cash and gem grants. While the component is enabled, each grant
 * event goes through `Count`, which raises the stored total, reports to analytics and schedules an
 * update message.
 */
#include "game/kernel/Revenue.h"

#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "packages/analytics/AnalyticsController.h"

namespace Quillmont {
namespace {

constexpr std::string_view kCashKey = "TotalRevenue";
constexpr std::string_view kGemKey = "TotalGemRevenue";

template <class Updated>
void Count(std::string_view key, const CurrencyDefinition& currency, int amount) {
    // The total is stored before the message is scheduled, so a listener that reads it finds the
    // new value.
    PlayerprefManager::Add(key, amount);
    AnalyticsController::ItemAcquired("income", key, currency.Id, float(amount));
    Simulation::Schedule<Updated>().addRevenue = amount;
}

} // namespace

int Revenue::GetTotalRevenue() {
    return Store::GetInt(kCashKey);
}

int Revenue::GetGemTotalRevenue() {
    return Store::GetInt(kGemKey);
}

void Revenue::SetTotalRevenue(int amount) {
    PlayerprefManager::Add(kCashKey, amount);
}

void Revenue::OnEnabled() {
    WhileEnabled(TokenGetEvent::OnExecute(), &Revenue::InsertTotalRevenue);
    WhileEnabled(GemGetEvent::OnExecute(), &Revenue::InsertGemTotalRevenue);
}

void Revenue::InsertTotalRevenue(const TokenGetEvent& grant) {
    Count<RevenueUpdated>(kCashKey, *grant.currency.CurrenncyItem, grant.currency.Amount);
}

void Revenue::InsertGemTotalRevenue(const GemGetEvent& grant) {
    // Passes 1 in place of the amount: a grant of 50 gems raises the total by 1.
    Count<GemRevenueUpdated>(kGemKey, *grant.currency.CurrenncyItem, 1);
}

} // namespace Quillmont
