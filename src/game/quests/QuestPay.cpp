/*
 * Builds the label under which each to-do debt is kept, and settles those debts by building the
 * same labels again for every currency and chest.
 */
#include "game/quests/QuestPay.h"

#include "game/quests/QuestChest.h"

namespace Quillmont {
namespace {

// A currency missing here is not swept by PayOwedTodoRewards, and LabelOf would file it under
// Ticket.
constexpr RevenueType kCurrencies[] = {RevenueType::moneycurrency, RevenueType::gemcurrency,
                                       RevenueType::skipitcurrency};

const char* LabelOf(RevenueType currency) {
    switch (currency) {
        case RevenueType::moneycurrency: return "Cash";
        case RevenueType::gemcurrency: return "Gem";
        default: return "Ticket";
    }
}

} // namespace

OwedPay TodoRewardPay(RevenueType currency) {
    return {currency, fmt::format("TodoReward_{}", LabelOf(currency))};
}

OwedPay TodoChestPay(RevenueType currency, const QuestChestData& chest) {
    return {currency, fmt::format("TodoChestReward_{}_{}", LabelOf(currency), chest.chestName)};
}

void PayOwedTodoRewards(const std::vector<QuestChestSo*>& tracks) {
    for (const RevenueType currency : kCurrencies) {
        TodoRewardPay(currency).PayAll();
        for (const QuestChestSo* track : tracks) {
            if (!track) continue;
            for (const QuestChestData& chest : track->chestData) TodoChestPay(currency, chest).PayAll();
        }
    }
}

} // namespace Quillmont
