/*
 * Builds the boss's reward records from data, turning type names into enum values, and finds the
 * entry for an occasion.
 */
#include "game/kernel/Rewards.h"

#include <algorithm>

namespace Quillmont {

BossRewardPopupData::BossRewardPopupData(const Data& data)
    : reward{EnumNamed<RewardType>(data.Get<std::string>("Type")), data.Get<int>("Amount")},
      sp(data.Get<std::string>("sp")) {}

BossRewardData::BossRewardData(const Data& data)
    : type(EnumNamed<BossRewardType>(data.Get<std::string>("type"))),
      description(data.Get<std::string>("description")),
      rewardData(data.Get<std::vector<BossRewardPopupData>>("rewardData")) {}

const BossRewardData* BossRewardSo::GetData(BossRewardType type) const {
    // The first match wins; the result points into `list`, so it must not outlive a change to it.
    const auto found = std::ranges::find(list, type, &BossRewardData::type);
    return found == list.end() ? nullptr : &*found;
}

} // namespace Quillmont
