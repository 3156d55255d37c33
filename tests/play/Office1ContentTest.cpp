#include <gmock/gmock.h>

#include <set>

#include "content/layout/OfficeLayout.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "game/zones/UnlockZoneView.h"
#include "game/zones/Unlockzone.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "play/ObjectPaths.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

std::vector<Ref<Unlockzone>> Roster() {
    return Scenes::FindAll<Unlockzone>(Hidden::Include);
}

Object& TopOf(Object& object) {
    return object.Parent() && object.Parent().Get() != &Scenes::Root() ? TopOf(*object.Parent()) : object;
}

Bounds BoundsOf(const Zone& zone) {
    return zone.Self().Get<Collider>().WorldBounds();
}

bool Overlap(const Bounds& a, const Bounds& b) {
    constexpr float kTouching = 0.05f;
    const Vec3 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > kTouching && shared.z > kTouching;
}

bool StandsAtTheSiteOf(const Unlockzone& zone, Object& object) {
    return Distance(TopOf(object).Position(), zone.GetUnlockTransform().Position()) < 0.01f;
}

/// The zones with a fixed place, also those that are yet to be revealed or have been bought.
std::vector<Ref<Zone>> FloorZones() {
    std::vector<Ref<Zone>> zones = Scenes::FindAll<Zone>(Hidden::Include);
    std::erase_if(zones, [](const Ref<Zone>& zone) { return IsOfClass(*zone, "BoosterZone"); });
    return zones;
}

/// A station's zones take the place of the one that sold it, and a desk's zones for broken and for repaired
/// items share one square.
bool MayOverlap(const Ref<Zone>& a, const Ref<Zone>& b) {
    if (const auto seller = a.As<Unlockzone>()) return StandsAtTheSiteOf(*seller, b->Self());
    return Distance(a->Self().Position(), b->Self().Position()) < 0.01f;
}

/// Every bought thing as its name and, unless it walks, its place.
std::multiset<std::string> Standing() {
    std::multiset<std::string> all;
    for (Object* object : Scenes::Root().Children()) {
        for (const Ref<Unlockzone>& zone : Roster()) {
            if (object->IsActive() && !object->Find<NavAgent>() && StandsAtTheSiteOf(*zone, *object)) {
                all.insert(fmt::format("{}: {}", zone->inventoryItem->Id, object->name));
            }
        }
    }
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        for (const char* kind : {"Helper", "BoxZoneHelper", "StorageHelper", "StorageManager", "BookRecycleBin"}) {
            if (IsOfClass(*component, kind)) all.insert(kind);
        }
    }
    return all;
}

TEST(Office1Content, SellsEachItemOnceAndOnlyWhatTheEconomyKnows) {
    Play play;
    std::set<std::string> configured, sold;
    for (const PlayerInventoryItem& item : Configuration::Load().GetPlayerInventoryItems()) {
        EXPECT_TRUE(configured.insert(item.Id).second) << item.Id;
    }
    for (const Ref<Unlockzone>& zone : Roster()) {
        SCOPED_TRACE(zone->Self().Path());
        ASSERT_TRUE(zone->inventoryItem && zone->view && zone->unlockItemPosition);
        const PlayerInventoryItem& item = *zone->inventoryItem;
        EXPECT_TRUE(sold.insert(item.Id).second);
        ASSERT_TRUE(item.Price && item.Price->CurrenncyItem && item.ItemDeifnition);
        EXPECT_EQ(item.Price->Amount == 0, item.Id == "hr" || item.Id == "manager");
        EXPECT_TRUE(zone->view->Self().IsInside(*zone->Self().Parent()));
    }
    sold.insert("deliveryTable"); // It comes with the book hall, and has an id only to earn under.
    EXPECT_EQ(sold, configured);
}

TEST(Office1Content, NoZonesOverlapByAccident) {
    Play play{{.everythingBought = true}};
    const auto zones = FloorZones();
    for (size_t i = 0; i < zones.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (MayOverlap(zones[i], zones[j]) || MayOverlap(zones[j], zones[i])) continue;
            EXPECT_FALSE(Overlap(BoundsOf(*zones[i]), BoundsOf(*zones[j])))
                << zones[i]->Describe() << " and " << zones[j]->Describe();
        }
    }
}

TEST(Office1Content, EveryZoneAndPointCanBeWalkedToWithEverythingBuilt) {
    Play play{{.everythingBought = true}};
    play.Wait(2);
    const OfficeLayout layout("office1");
    const auto reaches = [&](const Vec3& target) {
        std::vector<Vec3> corners;
        NavMesh::Current().FindPath(layout.Point("spawn"), target, corners, Barriers::Avoid);
        return !corners.empty() && Distance(Flat(corners.back()), Flat(target)) < 0.6f;
    };
    for (const Ref<Zone>& zone : FloorZones()) {
        // Trucks are loaded beyond the wall.
        if (zone->Self().Position().z <= layout.Station("deliveryTable").position.z) continue;
        EXPECT_TRUE(reaches(zone->Self().Position())) << zone->Describe();
    }
    for (const char* list : {"boosters", "vipTour", "cat", "bossTargets"}) {
        for (const Vec3& point : layout.Points(list)) EXPECT_TRUE(reaches(point)) << list << " " << point.x;
    }
}

TEST(LongOffice1Content, TheWholeRosterCanBeBoughtAndStandsExactlyOnceAfterARestart) {
    Play play{{.cash = 1'000'000, .tickets = 1}};
    for (bool bought = true; std::exchange(bought, false);) {
        for (const Ref<Unlockzone>& zone : Roster()) {
            if (zone->IsUnlocked() || !zone->IsRequirenmentUnlocked()) continue;
            play.StandIn("zones/" + zone->inventoryItem->Id, 2.5);
            ASSERT_TRUE(zone->IsUnlocked()) << zone->Describe();
            bought = true;
        }
    }
    const std::multiset<std::string> standing = Standing();
    for (const Ref<Unlockzone>& zone : Roster()) {
        const std::string id = zone->inventoryItem->Id;
        EXPECT_TRUE(zone->IsUnlocked()) << id;
        const std::string kind = zone->inventoryItem->ItemDeifnition->Id;
        if (kind == "room" || kind == "helper") continue;
        EXPECT_THAT(standing, testing::Contains(testing::StartsWith(id + ":")).Times(1));
    }
    play.Restart();
    play.Wait(1);
    EXPECT_THAT(Standing(), testing::ContainerEq(standing));
}

} // namespace
} // namespace Quillmont
