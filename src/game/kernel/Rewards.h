#pragma once

#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "game/Quillmont.h"
#include "packages/analytics/PurchaseType.h"
#include "packages/utility/NamedEnum.h"

namespace Quillmont {

NAMED_ENUM(RewardType, NoAds, Cash, Gem, Ticket, Scooter, Magnet, VipHelper, Skin)
NAMED_ENUM(BossRewardType, StartedReward, AfterDesk2Reward, AfterHrReward, JoyroomReward, StartedRewardOffice2,
           StartedRewardOffice3)

/// How a thing is paid for, and how much.
struct PurchaseData {
    PurchaseType Type{};
    float price = 0; ///< Its whole part is charged.
};

/// What a reward gives, and how much.
struct RewardData {
    RewardType Type{};
    int Amount = 0;
};

/// One line of a boss reward window.
struct BossRewardPopupData {
    explicit BossRewardPopupData(const Data& data);

    RewardData reward;
    std::string sp; ///< A sprite's key.
};

/// What the boss hands over on one occasion.
struct BossRewardData {
    explicit BossRewardData(const Data& data);

    BossRewardType type;
    std::string description; ///< A text's name.
    std::vector<BossRewardPopupData> rewardData;
};

/// The data asset of the boss's rewards.
struct BossRewardSo : Referable {
    explicit BossRewardSo(const Data& data) : list(data.Get<std::vector<BossRewardData>>("list")) {}

    std::vector<BossRewardData> list;

    /// Null if there is no entry of that type.
    const BossRewardData* GetData(BossRewardType type) const;
};

} // namespace Quillmont
