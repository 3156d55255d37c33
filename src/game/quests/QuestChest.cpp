/*
 * Reads a chest track from data and rejects bad entries while loading, so later code can rely on a
 * positive experience need and on named items that exist.
 */
#include "game/quests/QuestChest.h"

#include "packages/economy/Configuration.h"

namespace Quillmont {

QuestChestData::QuestChestData(const Data& data)
    : chestName(data.Get<std::string>("name")),
      smallIcon(data.Get<std::string>("smallIcon")),
      bigIcon(data.Get<std::string>("bigIcon")),
      xpRequirAmount(data.Get<int>("xp")) {
    if (xpRequirAmount < 1) data["xp"].Fail("a chest needs some experience");
    for (const Data& entry : data.Get<std::vector<Data>>("rewards")) {
        Quillmont::ChestRewardData reward;
        reward.Type = EnumNamed<RewardType>(entry.Get<std::string>("type"));
        reward.Amount = entry.Get<int>("amount", 0);
        reward.sp = entry.Get<std::string>("sprite", "");
        if (entry.Has("item")) {
            // The item is looked up while loading, so an unknown name fails here and not when the
            // chest is claimed. A reward without an item keeps its default.
            reward.InventoryID = Configuration::Load().GetPlayerInventoryItem(entry.Get<std::string>("item"));
            if (!reward.InventoryID) entry["item"].Fail("no such item");
        }
        ChestRewardData.push_back(std::move(reward));
    }
}

// Returns the first skin. The pointer leads into this chest's own list, so it is valid only while
// the chest lives unchanged.
const ChestRewardData* QuestChestData::GetSkinReward() const {
    for (const Quillmont::ChestRewardData& reward : ChestRewardData) {
        if (reward.Type == RewardType::Skin) return &reward;
    }
    return nullptr;
}

QuestChestSo::QuestChestSo(const Data& data)
    : chestData(data.Get<std::vector<QuestChestData>>("chests")), xpAmountPerQuest(data.Get<int>("xpPerQuest")) {}

} // namespace Quillmont
