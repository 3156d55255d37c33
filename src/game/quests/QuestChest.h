// The chest track of a quest list: claimed quests earn experience, and experience opens chests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "engine/render/Sprite.h"
#include "game/kernel/ShopRecords.h"

namespace Quillmont {

/// One chest of a track.
struct QuestChestData {
    QuestChestData() = default;
    explicit QuestChestData(const Data& data);

    std::string chestName;  ///< Unique in its track. Ends the labels of the chest's payments.
    Sprite smallIcon;       ///< On the to-do list's chest row.
    Sprite bigIcon;         ///< In the chest's reward window.
    int xpRequirAmount = 0; ///< Beyond what the chests before it need.
    std::vector<Quillmont::ChestRewardData> ChestRewardData;

    /// Null when the chest holds no skin.
    const Quillmont::ChestRewardData* GetSkinReward() const;
};

/// The chest track of one list.
struct QuestChestSo {
    QuestChestSo() = default;
    explicit QuestChestSo(const Data& data);

    std::vector<QuestChestData> chestData;
    int xpAmountPerQuest = 0; ///< Earned by each claimed quest.
};

} // namespace Quillmont
