/*
 * Plays the built first office and checks its content: that what is on sale matches the economy's
 * configuration, that links between components are set, that zones neither collide nor lie out of
 * reach, and that purchases survive a restart. The helpers find zones by scanning the scene,
 * hidden objects included, so a newly placed zone is checked without being named here. Those
 * scans, like CurrentOffice() and NavMesh::Current(), read the running game, so a test has to
 * create its Play first.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/layout/OfficeLayout.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "game/custom/CustomManager.h"
#include "game/customers/Cashier.h"
#include "game/exchange/ExchangeZones.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/minigame/BarMinigame.h"
#include "game/repair/Breakage.h"
#include "game/repair/RepairHelper.h"
#include "game/repair/Repairman.h"
#include "game/skins/Skins.h"
#include "game/stacks/TokenZones.h"
#include "game/staff/HRRoom.h"
#include "game/stations/DeskBubbles.h"
#include "game/stations/HackerCounter.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/stations/TakeAwayDesk.h"
#include "game/stations/VendingMachine.h"
#include "game/stations/WhiteBooksToCharBooks.h"
#include "game/stations/Worker.h"
#include "game/storage/BoxToMoneyDelieryTable.h"
#include "game/storage/StorageManager.h"
#include "game/storage/TruckController.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/zones/AdUpgradeZones.h"
#include "game/zones/Props.h"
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

// Climbs by recursion to the ancestor that hangs directly under the scene's root: for root/a/b/c
// it returns a. An object without a parent is returned as it is, which also ends the climb.
Object& TopOf(Object& object) {
    return object.Parent() && object.Parent().Get() != &Scenes::Root() ? TopOf(*object.Parent()) : object;
}

Bounds BoundsOf(const Zone& zone) {
    return zone.Self().Get<Collider>().WorldBounds();
}

// Compares floor plans only, so height plays no part. The shared extent is negative on an axis
// where the boxes are apart, and it must exceed the margin on both axes: spans of x 0 to 2 and
// 1.97 to 4 share 0.03 and merely touch, while 0 to 2 and 1.5 to 4 share 0.5.
bool Overlap(const Bounds& a, const Bounds& b) {
    constexpr float kTouching = 0.05f;
    const Vec3 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > kTouching && shared.z > kTouching;
}

// Measures from the top-level object and not from the one passed in, so a zone nested deep inside
// a station counts as standing where the whole station was put.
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
/// items share one square. The bar game's spot stands with the bar, where the bar was sold.
bool MayOverlap(const Ref<Zone>& a, const Ref<Zone>& b) {
    // Only the first argument is treated as the seller, so a caller has to ask in both orders. For
    // an unlock zone the answer is given here and the rule below about equal positions is not
    // tried, so two unlock zones on one spot are not excused by it.
    if (const auto seller = a.As<Unlockzone>()) {
        const bool sellsTheBar = seller->inventoryItem && seller->inventoryItem->Id == "bar";
        return StandsAtTheSiteOf(*seller, b->Self()) || (sellsTheBar && b.As<BarMinigameZone>());
    }
    return Distance(a->Self().Position(), b->Self().Position()) < 0.01f;
}

/// Every bought thing as its name and, unless it walks, its place.
std::multiset<std::string> Standing() {
    // A multiset, so that a thing built twice leaves two equal entries, which a set would hide
    // from the comparisons made with this result.
    std::multiset<std::string> all;
    for (Object* object : Scenes::Root().Children()) {
        for (const Ref<Unlockzone>& zone : Roster()) {
            // Walkers are left out because their position depends on the moment of the call. The
            // second loop adds entries by class name alone, without a place.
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

// Gathers the configured ids and the ids on sale in two sets that must be equal at the end, so an
// item that nobody sells fails as much as one that nobody configured. Sets drop repeats silently,
// which is why the result of insert is checked on the way.
TEST(Office1Content, SellsEachItemOnceAndOnlyWhatTheEconomyKnows) {
    Play play;
    std::set<std::string> configured, sold;
    // The book store sells its own: its genres and whatever is marked as the second office's; the library all that is
    // named after it.
    const auto inStore = [](const std::string& id) {
        return id.ends_with("Off2") || id.ends_with("Shelves") || id.starts_with("book_storage_to_shelf_helper_") ||
               id.starts_with("library");
    };
    for (const PlayerInventoryItem& item : Configuration::Load().GetPlayerInventoryItems()) {
        EXPECT_TRUE(configured.insert(item.Id).second) << item.Id;
        if (inStore(item.Id)) configured.erase(item.Id);
    }
    for (const Ref<Unlockzone>& zone : Roster()) {
        SCOPED_TRACE(zone->Self().Path());
        ASSERT_TRUE(zone->inventoryItem && zone->view && zone->unlockItemPosition);
        const PlayerInventoryItem& item = *zone->inventoryItem;
        EXPECT_TRUE(sold.insert(item.Id).second);
        ASSERT_TRUE(item.Price && item.Price->CurrenncyItem && item.ItemDeifnition);
        // Compares two truth values, so it works both ways: hr and manager must be free, and an
        // item with another id must cost something.
        EXPECT_EQ(item.Price->Amount == 0, item.Id == "hr" || item.Id == "manager");
        EXPECT_TRUE(zone->view->Self().IsInside(*zone->Self().Parent()));
    }
    sold.insert("deliveryTable"); // It comes with the book hall, and has an id only to earn under.
    sold.insert("noads");         // The shop sells it.
    const SkinSO& skins = *CurrentOffice().lockerRoomManager->lockerRoomSo;
    for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
        for (const auto& skin : skins.List(type)) EXPECT_TRUE(sold.insert(skin->InventoryItem->Id).second);
    }
    // The customisation window sells the decor packs.
    for (const EnvironmentPack& pack : Simulation::GetModel<Office1Model>().customManager->environmentSO->list) {
        ASSERT_TRUE(pack.Item());
        EXPECT_TRUE(sold.insert(pack.Item()->Id).second) << pack.Item()->Id;
    }
    EXPECT_EQ(sold, configured);
}

template <class T>
bool IsWired(const Ref<T>& link) {
    return bool(link);
}

// An empty list counts as unwired; all_of alone would be true for it. One unset entry fails the
// whole list.
template <class T>
bool IsWired(const std::vector<Ref<T>>& links) {
    return !links.empty() && std::ranges::all_of(links, &Ref<T>::operator bool);
}

// Makes one truth value per link, in the order in which they were written, so the element index in
// a failure tells which link is unset: with "it.holder, it.paperUi", element 1 is paperUi. Finding
// no component of the class fails as well, since the loop would then pass without checking
// anything.
template <class T, class Links>
void ExpectWired(const char* names, Links linksOf) {
    const auto all = Scenes::FindAll<T>(Hidden::Include);
    EXPECT_FALSE(all.empty()) << "nothing in the scene has " << names;
    for (const Ref<T>& one : all) {
        const auto wired = std::apply([](const auto&... link) { return std::vector{IsWired(link)...}; }, linksOf(*one));
        EXPECT_THAT(wired, testing::Each(true)) << one->Describe() << ": " << names;
    }
}

/// Every component `it` of the class has all of these links.
#define EXPECT_WIRED(Class, ...) ExpectWired<Class>(#__VA_ARGS__, [](Class& it) { return std::tie(__VA_ARGS__); })

// Many links are followed only at a break, a booster or a full truck, so a run without errors proves little.
TEST(Office1Content, NoStationHasAnUnwiredLink) {
    Play play{{.everythingBought = true}};
    play.Frames(3);
    // The macro's lambda names its parameter "it", hence the prefix on the links. Nothing collects
    // links by itself: a new one in any of these classes is checked only once it is added to its
    // line.
    EXPECT_WIRED(Printer, it._paperHolder, it._table, it._doPunchJuciy, it._paperSpawnPoint, it.maxLabel,
                 it.upgradeZoneView);
    EXPECT_WIRED(PrinterTable, it.paperHolder, it._tableZone);
    EXPECT_WIRED(PaperToMoneyTable, it.paperHolder, it.recieveZone, it.worker, it._tokenHolder, it.makeToken,
                 it._ItemHolders, it._brokenTableItemHolderZone, it.profitPs, it.upgradeZoneView);
    EXPECT_WIRED(Worker, it._paperToMoneyTable, it._animator, it._rendrer, it._idleParticle, it.feverModeParticle);
    EXPECT_WIRED(WorkerUI, it.tableController, it.iconImage, it.paperUi, it.targetIndicator);
    EXPECT_WIRED(TableUI, it.holder, it.paperUi);
    EXPECT_WIRED(TableObjectController, it._parentTable, it.itemHolders);
    EXPECT_WIRED(TableItem, it.smokePartcle);
    EXPECT_WIRED(BoxMakingTable, it._TableboxHolder, it._boxHolder, it._boxHolderZone, it._spawnPoint);
    EXPECT_WIRED(PaperToBoxTable, it.paperHolder, it._paperHolderZone);
    EXPECT_WIRED(WhiteBooksToCharBooks, it._WhiteBookHolderZone, it.whiteBookHolder, it.lastWhiteBookPoint);
    EXPECT_WIRED(ConverterAnimation, it.table, it._animator);
    EXPECT_WIRED(TakeAwayDesk, it.paperHolder, it.recieveZone, it.sendZone);
    EXPECT_WIRED(Cashier, it.customerQueue, it._tokenHolder, it.makeToken, it.booster, it._activeBoosterReaction,
                 it.profitPs, it.data);
    EXPECT_WIRED(VendingMachine, it.upgaradeZone, it._tokenHolder, it.makeToken);
    EXPECT_WIRED(VendingMachineUpgradeZone, it.view, it.inventoryItem, it.vm, it.confettiPs);
    EXPECT_WIRED(VendingMachine_Gem, it._tokenHolder, it.hackerCounter);
    EXPECT_WIRED(GemCraftZone, it.parent, it.zone);
    EXPECT_WIRED(ExchangeZone, it.view);
    EXPECT_WIRED(StorageManager, it.boxStorageList, it.view, it.boxHolderZoneReceive, it.boxToMoneyDelieryTable,
                 it.storageBoxHolder, it.truckCam, it.truckController);
    EXPECT_WIRED(BoxStorage, it._boxHolder);
    EXPECT_WIRED(BoxToMoneyDelieryTable, it._boxHolder, it._tableZoneSend, it._tokenHolder, it.makeToken);
    EXPECT_WIRED(TruckController, it.storageManager, it.truckSpawnPosition, it.truckStayPosition, it.truckExitPosition);
    EXPECT_WIRED(Truck, it.amountTxt, it._bookHolder);
    EXPECT_WIRED(TruckWheels, it.wheels);
    EXPECT_WIRED(EquipmentTable, it._brokenHolder, it._fixedHolder, it._brokenTableItemReciveZone,
                 it._fixedTableItemHolderZoneSend);
    EXPECT_WIRED(RepairTable, it._repairHelperIdelZone, it.repairmanPositonBroken, it.repairmanPositionFixed,
                 it.workSpot, it.progress);
    EXPECT_WIRED(BrokenObjectCollectTable, it._brokenTableItemHolderSendZone, it.repairmanPositionToCollectBrokenObject,
                 it.repairmanPositionToPutFixedObject);
    EXPECT_WIRED(Repairman, it.brokenObjectCollectTable, it.repairTable, it.IdlePosition, it._tableItemHolder,
                 it._brokenItemHolder);
    EXPECT_WIRED(RepairHelper, it._tableItemHolder, it._brokenTableItemHolder);
    EXPECT_WIRED(RepairHelperStateMachine, it._helper, it.collectTable, it.idleZone);
    EXPECT_WIRED(BaseUpgradableItemsList, it.itemesList, it.canvas, it.filler);
    EXPECT_WIRED(PaperHolderZoneReceive, it._holder);
    EXPECT_WIRED(PaperHolderZoneSend, it._transporter);
    EXPECT_WIRED(BoxHolderZoneReceive, it._holder);
    EXPECT_WIRED(BoxHolderZoneSend, it._transporter);
    EXPECT_WIRED(TableItemHolderZoneReceive, it._holders);
    EXPECT_WIRED(TokenHohlderZone, it._tokenHolder, it._tokenController);
    EXPECT_WIRED(TokenHohlderZone_Gem, it._tokenHolder, it._tokenController);
    EXPECT_WIRED(Door, it.obj);
}

TEST(Office1Content, NoZonesOverlapByAccident) {
    Play play{{.everythingBought = true}};
    const auto zones = FloorZones();
    for (size_t i = 0; i < zones.size(); ++i) {
        // Stopping below i brings up each pair once and never a zone with itself: four zones make
        // six pairs. MayOverlap is asked in both orders because it looks for a seller only in its
        // first argument.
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
    // A target counts as reached if the path from the spawn point ends less than 0.6 from it,
    // heights dropped on both sides. The check for an empty path has to come first, as back()
    // needs an element.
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
    // Every place where the HR room may put a figure is free floor.
    const auto isFree = [&](const Vec3& place) {
        // A place less than 0.05 from its nearest walkable point is on the floor itself. The call
        // to reaches then rules out floor that is cut off from the spawn point.
        const std::optional<Vec3> floor = NavMesh::Current().Nearest(place);
        return floor && Distance(Flat(*floor), Flat(place)) < 0.05f && reaches(place);
    };
    const HRRoom& hr = *CurrentOffice().hrRoom;
    for (int x = -1; x <= 0; ++x) {
        for (int z = -2; z <= 1; ++z) EXPECT_TRUE(isFree(hr.hiredSpawn->Position() + Vec3(x, 0, z))) << x << " " << z;
    }
    // The candidates, whose caps are about 2.4 across on the screen, stand clear of the hire ring and leave room
    // beside it, as far as the planter, for the player (1.4 across), so that none of them covers him there.
    const StationLayout room = layout.Station("hr");
    const Area ring = room.Zone("window");
    // The lower x edge of the station's second solid, so the order of the solids in the layout
    // matters. The assertion below stops the test if the solid in that position does not begin
    // beyond the hire ring.
    const float planter = room.solids.at(1).center.x - room.solids.at(1).size.x / 2;
    ASSERT_GT(planter, ring.center.x + ring.size.x / 2);
    for (const Ref<Object>& line : {hr.outSpawnPoint, hr.outSpawnPoint2}) {
        for (int k = 1; k <= 5; ++k) {
            const Vec3 place = line->Position() + kForward * float(k);
            EXPECT_TRUE(isFree(place)) << line->name << k;
            // Half a cap, 1.2, comes off the candidate's place, and the player's width, 1.4, is
            // added to the planter's edge. With that edge at x 10, for example, a candidate must
            // stand beyond x 12.6.
            EXPECT_GT(place.x - 1.2f, planter + 1.4f) << line->name << k;
        }
    }
}

TEST(Office1Content, StandInFurnitureLeavesEveryPriceZoneFreeAndGoesWithThePurchase) {
    Play play{{.cash = 1000}};
    const auto site = [](const std::string& station) { return Scenes::Root().FindChild("sites/" + station + "_site"); };
    play.Wait(1);
    for (const Ref<Collider>& solid : Scenes::FindAll<Collider>()) {
        if (!solid->Self().IsInside(*site("desk1")->Parent())) continue;
        for (const Ref<Unlockzone>& zone : Roster()) {
            EXPECT_FALSE(Overlap(solid->WorldBounds(), BoundsOf(*zone))) << solid->Describe();
        }
    }

    play.StandIn("zones/desk1", 5);
    EXPECT_FALSE(site("desk1"));
    play.Restart();
    play.Wait(1);
    EXPECT_FALSE(site("desk1"));
    EXPECT_TRUE(site("desk2"));
}

TEST(LongOffice1Content, TheWholeRosterCanBeBoughtAndStandsExactlyOnceAfterARestart) {
    // The way to the next office is offered once the office has earned its target.
    Play play{{.cash = 1'000'000, .tickets = 1, .store = {{"TotalRevenue", 100'000}}}};
    // Goes over the roster until a pass buys nothing, because a purchase can meet the requirement
    // of a zone that was skipped earlier in the same pass. The exchange reads the flag and clears
    // it for the next pass. Three zones that depend on each other in reverse roster order take
    // three buying passes and a fourth that ends the loop.
    for (bool bought = true; std::exchange(bought, false);) {
        for (const Ref<Unlockzone>& zone : Roster()) {
            if (zone->IsUnlocked() || !zone->IsRequirenmentUnlocked()) continue;
            play.WalkTo(zone->Self().Position()); // The joy room's packs are sold inside it, not among the zones.
            play.Wait(2.5);
            // This has to end the test on failure: a zone that stayed locked would be tried again
            // in each pass, with the flag set each time, and the loop would never finish.
            ASSERT_TRUE(zone->IsUnlocked()) << zone->Describe();
            bought = true;
        }
    }
    const std::multiset<std::string> standing = Standing();
    for (const Ref<Unlockzone>& zone : Roster()) {
        const std::string id = zone->inventoryItem->Id;
        EXPECT_TRUE(zone->IsUnlocked()) << id;
        const std::string kind = zone->inventoryItem->ItemDeifnition->Id;
        // The joy room puts its packs in place itself, as its own tests check.
        if (kind == "room" || kind == "helper" || kind == "joypack") continue;
        // The colon belongs to the prefix so that an id does not match a longer one that begins
        // with it, as desk1 would match desk10. Times(1) rejects a missing thing and a doubled one
        // alike.
        EXPECT_THAT(standing, testing::Contains(testing::StartsWith(id + ":")).Times(1));
    }
    play.Restart();
    play.Wait(1);
    EXPECT_THAT(Standing(), testing::ContainerEq(standing));
}

} // namespace
} // namespace Quillmont
