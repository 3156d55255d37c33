// The levels of the book store's shelf areas, in assets/data/ShelfAreaUpgrade.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "game/kernel/Rewards.h"

namespace Quillmont {

/// One level of an area, as its offer shows it.
struct ShelfAreaLevel {
    explicit ShelfAreaLevel(const Data& data);

    /// The price in that currency, if the level is sold for it.
    std::optional<PurchaseData> GetPurchaseData(PurchaseType type) const;

    std::string Icon;          ///< A sprite.
    float CapacityPercent = 0; ///< Only shown.
    std::vector<PurchaseData> PurchaseData;
};

/// The levels of one genre's area. The first is the one it is bought at.
struct ShelfAreaUpgradeData {
    explicit ShelfAreaUpgradeData(const Data& data);

    BookTypeOffice1 shelfType{};
    std::vector<ShelfAreaLevel> shelfLevel;
};

struct ShelfAreaUpgradeSo final : Referable {
    explicit ShelfAreaUpgradeSo(const Data& data);
    static ShelfAreaUpgradeSo& Load() { return DataAsset<ShelfAreaUpgradeSo>("ShelfAreaUpgrade"); }

    const ShelfAreaLevel& GetShefUpgardeData(BookTypeOffice1 type, int level) const;
    /// How many levels the genre has.
    int GetShefUpgardeCount(BookTypeOffice1 type) const;

    std::vector<ShelfAreaUpgradeData> upgradeData;

private:
    const ShelfAreaUpgradeData& Row(BookTypeOffice1 type) const;
};

} // namespace Quillmont
