#include "game/kernel/ShopRecords.h"

#include <algorithm>

namespace Quillmont {

const RewardData* ShopSpecialItemData::GetShopItemData(RewardType type) const {
    if (std::ranges::count(rewardsdData, type, &RewardData::Type) > 1) {
        Raise("the product {} lists {} more than once", producID, NameOf(type));
    }
    const auto found = std::ranges::find(rewardsdData, type, &RewardData::Type);
    return found == rewardsdData.end() ? nullptr : &*found;
}

} // namespace Quillmont
