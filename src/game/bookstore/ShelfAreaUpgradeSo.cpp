/*
 * Reads the shelf-area levels from data and finds them by genre and index. Construction nests from
 * table to row to level to price, and checks each row on the way, so the lookups can count on one
 * row per genre with at least two levels.
 */
#include "game/bookstore/ShelfAreaUpgradeSo.h"

#include <algorithm>

#include "game/kernel/ShopRecords.h"

namespace Quillmont {

ShelfAreaLevel::ShelfAreaLevel(const Data& data)
    : Icon(data.Get<std::string>("Icon")), CapacityPercent(data.Get<float>("CapacityPercent")) {
    for (const Data& price : data["PurchaseData"].Items()) PurchaseData.push_back(ReadPurchaseData(price));
}

std::optional<PurchaseData> ShelfAreaLevel::GetPurchaseData(PurchaseType type) const {
    // The first entry of that type wins, and the caller gets a copy of it.
    const auto found = std::ranges::find(PurchaseData, type, &PurchaseData::Type);
    return found == PurchaseData.end() ? std::nullopt : std::optional(*found);
}

ShelfAreaUpgradeData::ShelfAreaUpgradeData(const Data& data)
    : shelfType(EnumNamed<BookTypeOffice1>(data.Get<std::string>("shelfType"))) {
    for (const Data& level : data["shelfLevel"].Items()) shelfLevel.emplace_back(level);
    if (shelfLevel.size() < 2) data.Fail("a shelf area needs a level to buy it at and at least one upgrade");
}

ShelfAreaUpgradeSo::ShelfAreaUpgradeSo(const Data& data) {
    for (const Data& row : data["upgradeData"].Items()) {
        const ShelfAreaUpgradeData& added = upgradeData.emplace_back(row);
        // The new row is already in the list and counts itself, hence more than 1.
        if (std::ranges::count(upgradeData, added.shelfType, &ShelfAreaUpgradeData::shelfType) > 1)
            row.Fail("two rows for one genre");
    }
}

const ShelfAreaUpgradeData& ShelfAreaUpgradeSo::Row(BookTypeOffice1 type) const {
    const auto found = std::ranges::find(upgradeData, type, &ShelfAreaUpgradeData::shelfType);
    if (found == upgradeData.end()) Raise("no shelf-area levels for {}", NameOf(type));
    return *found;
}

const ShelfAreaLevel& ShelfAreaUpgradeSo::GetShefUpgardeData(BookTypeOffice1 type, int level) const {
    // Indices start at 0, so three levels allow 0 to 2. Both 3 and -1, which becomes a huge
    // size_t, make at() throw.
    return Row(type).shelfLevel.at(size_t(level));
}

int ShelfAreaUpgradeSo::GetShefUpgardeCount(BookTypeOffice1 type) const {
    return int(Row(type).shelfLevel.size());
}

} // namespace Quillmont
