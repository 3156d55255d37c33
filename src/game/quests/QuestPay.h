// How the to-do list's claims and chests pay: from the tap on, what they give is owed, and it is paid as the icons
// land. A claim is stored together with its debt, so a quit, a kill or a closed window in between loses nothing and
// pays nothing twice; whatever is still owed is paid as the next office starts its quests.
#pragma once

#include <optional>

#include "game/kernel/OwedPay.h"
#include "game/kernel/Rewards.h"
#include "game/kernel/ShopRecords.h"

namespace Quillmont {

struct QuestChestData;
struct QuestChestSo;

/// Under the labels that the quest service pays with.
OwedPay TodoRewardPay(RevenueType currency);
OwedPay TodoChestPay(RevenueType currency, const QuestChestData& chest);
/// Pays what claims and the chests of those tracks still owe.
void PayOwedTodoRewards(const std::vector<QuestChestSo*>& tracks);

} // namespace Quillmont
