/*
 * Decides what is worth buying by weighing prices against cash in hand and lifetime revenue.
 * Zones, desk rings, shelf areas and upgrade rows are all turned into a Wish, a place to stand
 * plus a price, so that callers can compare them. At, Extra and Cheapest choose where to walk,
 * while Rows and WantsStationUpgrade judge a window that is already open. Nothing is stored
 * between calls: each answer is worked out afresh from the scene, the balance and the current
 * mission.
 */
#include "play/bot/Wishes.h"

#include "engine/scene/Scenes.h"
#include "game/bookstore/ShelfArea.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"
#include "game/boosters/BoosterZone.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/upgrades/StationUpgradeManagers.h"
#include "game/upgrades/UpgradeSystem.h"
#include "game/zones/DialogZones.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Survey.h"

namespace Quillmont {
namespace {

// An extra is cheap once the lifetime revenue is this many times its price.
constexpr int kStationBargain = 6;
constexpr int kDeskUpgradeBargain = 16;
constexpr int kLevelBargain = 30;
// Stricter than kLevelBargain, since a walk must pay off too: a level priced 100 is bought in an
// open window from a revenue of 3000, but is worth a trip only from 4800.
constexpr int kLevelWorthATrip = 48;

constexpr int kLevelsPerTrip = 4; ///< It walks to a ring only with the cash for several.

constexpr std::string_view kAreaWindow = "ShelfAreaUpgradePopup"; ///< Named after its window type.

/// One row of an upgrade window.
struct Level {
    WindowType window;
    std::string_view row;
    OfficeDataName upgrade;

    int Price() const { return CurrentOffice().upgradeSystem->GetPrice(upgrade); }
};
constexpr Level kHire{WindowType::HelperUpgrade, "hire", OfficeDataName::HelperHireLevel};
constexpr Level kHelperCapacity{WindowType::HelperUpgrade, "capacity", OfficeDataName::HelperCapacityLevel};
constexpr Level kExtraLevels[] = {
    {WindowType::ManagerUpgrade, "capacity", OfficeDataName::ManagerCapacityLevel},
    {WindowType::ManagerUpgrade, "speed", OfficeDataName::ManagerMoveSpeedLevel},
    kHelperCapacity,
    {WindowType::HelperUpgrade, "speed", OfficeDataName::HelperMoveSpeedLevel},
};

// A price of 0 is never a bargain, which keeps advert zones and rings without a cash price out.
// With `times` at 6, a price of 100 passes once revenue reaches 600.
bool IsBargain(int price, int times) {
    return price > 0 && price <= Revenue::GetTotalRevenue() / times;
}

std::optional<Level> LevelOfMission() {
    using enum MissionID;
    switch (Survey::Mission()) {
        case HireHelper:
        case HireHelper2:
        case HireHelper3: return kHire;
        case FirstUpgradeHelper: return kHelperCapacity;
        default: return std::nullopt;
    }
}

/// The missions bring both windows in, one after the other.
bool KnowsUpgrades() {
    return MissionCreator::Instance()->IsDone(MissionID::UnlockManager);
}

// The zone found is dereferenced at once, so it must exist in the scene. Every window other than
// HelperUpgrade leads to the manager's ring.
Object& RingOf(WindowType window) {
    return window == WindowType::HelperUpgrade ? Scenes::Find<HelperUpgradeZone>()->Self()
                                               : Scenes::Find<ManagerUpgradeZone>()->Self();
}

Wish WishFor(const Unlockzone& zone) {
    return {zone.Self(), zone.IsADZone() ? 0 : zone.Owed()};
}

// Only desk rings have a cash price, taken from the ring's current index; the others get 0.
Wish WishFor(const BaseUpgradableItemsList& ring) {
    const bool forCash = dynamic_cast<const UpgradableDeskList*>(&ring);
    return {ring.Self(), forCash ? DeskUpgradeManager::PriceAfter(ring.currentIndex) : 0};
}

bool IsWorthIt(const BaseUpgradableItemsList& ring) {
    if (!ring.canvas->IsActive() || !KnowsUpgrades()) return false;
    // A printer ring's cash price is 0, which IsBargain would refuse, so a ticket in hand decides
    // instead.
    if (dynamic_cast<const UpgradablePrinterList*>(&ring)) return Balance::GetTicket() > 0;
    return IsBargain(WishFor(ring).price, kDeskUpgradeBargain);
}

template <class Kind>
Ref<Kind> ZoneAt(const Vec3& point) {
    for (const Ref<Kind>& zone : Scenes::FindAll<Kind>()) {
        if (Distance(Flat(zone->Self().Position()), Flat(point)) < 1) return zone;
    }
    return nullptr;
}

/// The next level of the shelf area whose ring is there, for cash.
std::optional<Wish> AreaLevelAt(const Vec3& point) {
    for (const Ref<ShelfAreaController>& area : Scenes::FindAll<ShelfAreaController>()) {
        Object& ring = area->upgradeShelfArea->upgradeZone->Self();
        // An area at its last level is skipped before the lookup below, which asks for the level
        // after the current one.
        if (area->IsEndLvl() || Distance(Flat(ring.Position()), Flat(point)) >= 1) continue;
        const ShelfAreaLevel& level = ShelfAreaUpgradeSo::Load().GetShefUpgardeData(area->Genre(), area->Level() + 1);
        const std::optional<PurchaseData> price = level.GetPurchaseData(PurchaseType::Cash);
        return Wish{ring, price ? int(price->price) : 0};
    }
    return std::nullopt;
}

/// The next level of the area under the mission's pointer, or else of the one whose ring the manager stands in, once
/// the missions ask nothing more.
std::optional<Wish> AreaLevelHere() {
    // While a pointer is shown it decides alone: if no area ring lies there, the result is empty,
    // even when the manager stands in one.
    if (const std::optional<Vec3> pointer = Survey::Goal()) return AreaLevelAt(*pointer);
    const Vec3 feet = Survey::Manager().Self().Position();
    for (const Ref<ShelfAreaController>& area : Scenes::FindAll<ShelfAreaController>()) {
        const Object& ring = area->upgradeShelfArea->upgradeZone->Self();
        if (ring.IsActiveInHierarchy() && Survey::Touches(ring, feet)) return AreaLevelAt(ring.Position());
    }
    return std::nullopt;
}

} // namespace

std::optional<Wish> Wishes::At(const Vec3& pointer) {
    // The first match wins. An area at its last level gives nothing here, so the point is still
    // tried against the other kinds.
    if (const auto level = AreaLevelAt(pointer)) return level;
    if (const auto zone = ZoneAt<Unlockzone>(pointer)) return WishFor(*zone);
    if (const auto ring = ZoneAt<BaseUpgradableItemsList>(pointer)) return WishFor(*ring);
    if (const auto offer = ZoneAt<BoosterZone>(pointer)) return Wish{offer->Self()};
    if (const auto ring = ZoneAt<DialogZone>(pointer)) {
        // Without a mission that asks for a level the price is 0, so the visit needs no savings.
        return Wish{ring->Self(), LevelOfMission() ? LevelOfMission()->Price() : 0};
    }
    return std::nullopt;
}

std::optional<Wish> Wishes::Extra() {
    // The first hit is returned, not the cheapest: levels come before zones, and zones before
    // rings.
    for (const Level& level : kExtraLevels) {
        if (!KnowsUpgrades() || !IsBargain(level.Price(), kLevelWorthATrip)) continue;
        // The bargain test uses one level's price, but the wish asks for several: a level at 100
        // gives a wish of 400.
        return Wish{RingOf(level.window), level.Price() * kLevelsPerTrip};
    }
    for (const auto& zone : Scenes::FindAll<TemplateUnlockzone>()) {
        const Wish wish = WishFor(*zone);
        if (!zone->useTutorial && zone->IsRequirenmentUnlocked() && IsBargain(wish.price, kStationBargain)) return wish;
    }
    for (const auto& ring : Scenes::FindAll<BaseUpgradableItemsList>()) {
        if (IsWorthIt(*ring)) return WishFor(*ring);
    }
    return std::nullopt;
}

std::optional<Wish> Wishes::Cheapest() {
    std::optional<Wish> cheapest;
    const auto consider = [&cheapest](const Wish& wish) {
        // The strict comparison keeps the first found among equal prices.
        if (!cheapest || wish.price < cheapest->price) cheapest = wish;
    };
    for (const auto& zone : Scenes::FindAll<TemplateUnlockzone>()) {
        // An advert zone counts as price 0 and would beat everything sold for cash, so it is left
        // out.
        if (zone->IsRequirenmentUnlocked() && !zone->IsADZone()) consider(WishFor(*zone));
    }
    for (const Ref<ShelfAreaController>& area : Scenes::FindAll<ShelfAreaController>()) {
        const Object& ring = area->upgradeShelfArea->upgradeZone->Self();
        if (!ring.IsActiveInHierarchy()) continue;
        if (const auto level = AreaLevelAt(ring.Position())) consider(*level);
    }
    return cheapest;
}

std::vector<std::string_view> Wishes::Rows() {
    std::vector<std::string_view> rows;
    // Adds a row only while its own window is showing and the cash covers one level.
    const auto offer = [&](const Level& level) {
        if (WindowController::IsDialogShowing(level.window) && level.Price() <= Balance::GetCash()) {
            rows.push_back(level.row);
        }
    };
    // The mission's row skips the bargain test. Helper capacity may be listed again by the extras
    // below; that does no harm, as Thumb stops at the first row it can tap.
    if (const auto level = LevelOfMission()) offer(*level);
    // An area's window sells its next level in a single row.
    const std::optional<Wish> area = AreaLevelHere();
    if (WindowController::IsDialogShowing(WindowType::ShelfAreaUpgradePopup) && area &&
        area->price <= Balance::GetCash()) {
        rows.push_back(kAreaWindow);
    }
    for (const Level& level : kExtraLevels) {
        if (KnowsUpgrades() && IsBargain(level.Price(), kLevelBargain)) offer(level);
    }
    return rows;
}

bool Wishes::WantsStationUpgrade() {
    const std::optional<Vec3> pointer = Survey::Goal();
    for (const auto& ring : Scenes::FindAll<BaseUpgradableItemsList>()) {
        // The first ring that the manager touches settles the answer; later ones are not looked
        // at.
        if (!Survey::Touches(ring->Self(), Survey::Manager().Self().Position())) continue;
        // A ring under the mission's pointer is bought without being a bargain, but its cash price
        // must still be covered.
        const bool asked = pointer && Survey::Touches(ring->Self(), *pointer);
        return (asked || IsWorthIt(*ring)) && WishFor(*ring).price <= Balance::GetCash();
    }
    return false;
}

} // namespace Quillmont
