// The street orders: the queue of vehicles in front of the book store, the packing table and its pay.
#include <set>

#include <gmock/gmock.h>

#include "content/templates/Items.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/bookstore/OutdoorPackingSystem.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/customers/PackingBox.h"
#include "game/kernel/OfficeModel.h"
#include "game/missions/MissionHandlerOffice2.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/TokenHolder.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr const char* kDelivered = OutdoorPackingSystem::kDeliveredKey;

/// The store selling science and magic, with its street orders bought.
struct Street : Play {
    // By default only two genres are owned, which limits what an order can ask for. A test that
    // needs all four passes its own list.
    explicit Street(std::vector<std::string> owned = {"scienceShelves", "magicShelves", "outdoorOrderOff2"})
        : Play({.owned = std::move(owned), .scene = "Office2"}) {}

    static OutdoorPackingSystem& Table() { return *OutdoorPackingSystem::Instance(); }
    static OutdoorVehiclePool& Pool() { return *Scenes::Find<OutdoorVehiclePool>(); }
    /// The vehicle standing at the order point, once one is there.
    bool Arrived(double seconds = 20) {
        // The instance is tested first because Table() dereferences it, and just after a start or
        // restart it may not exist yet.
        return RunUntil([] { return OutdoorPackingSystem::Instance() && Table().vehicle; }, seconds);
    }
    // Hidden vehicles are included, so those idling in the pool count as well as those on the
    // street.
    static int Made() { return int(Scenes::FindAll<OutdoorVehicle>(Hidden::Include).size()); }
    /// Lays on the table what the vehicle at the order point still lacks.
    static void Supply(int extra = 0) {
        // Call it only once Arrived() has returned true, as it reads the order of the vehicle at
        // the order point.
        const OutdoorVehicleOrder& order = Table().vehicle->GetOrder();
        const auto holders = Table().Holders();
        for (int genre = 0; genre < 4; ++genre) {
            // Books already loaded or lying on the table are taken off. With 5 requested, 1 loaded
            // and 1 on the table, 3 are lacking, and an extra of 1 makes that 4. A genre that is
            // not requested gets no extra, and a negative result adds nothing.
            const int lacking = order.Requested(genre) - order.Loaded(genre) - holders[genre]->Count();
            for (int i = 0; i < lacking + (order.Requested(genre) > 0 ? extra : 0); ++i) {
                holders[genre]->Push(
                    Instantiate({"book", [genre](Object& root) { BuildBook(root, kOrderGenres[genre]); }})
                        .Get<BookInstance>());
            }
        }
    }
    static std::string Row(const OutdoorVehicle& vehicle, int genre) {
        return vehicle.GetOrder().orderCanvas->orderCount.at(size_t(genre))->GetText();
    }
};

TEST(StreetOrders, TheQueueFillsFromTheOrderPointOneASecondEachWithAnOrderOfTheGenresSold) {
    Street play;
    // This wait and the next one straddle the pool's start, 0.1 seconds before it and 0.1 after
    // it.
    play.Wait(OutdoorVehiclePool::kStartSeconds - 0.1);
    EXPECT_EQ(Street::Made(), 0) << "nothing is made before the pool's start";
    play.Wait(0.2);
    EXPECT_EQ(Street::Made(), OutdoorVehiclePool::kVehicles);
    play.Frames(2);
    OutdoorVehiclePool& pool = Street::Pool();
    const int places = int(pool.vehiclePoints.size());
    // More vehicles than places are needed, or none would be left idle to join when the queue
    // moves up.
    ASSERT_LT(places, OutdoorVehiclePool::kVehicles);
    EXPECT_TRUE(pool.vehiclePoints.back().orderPoint);
    // The last element is the order point and the first is the back of the queue, so places fill
    // from the highest index down.
    EXPECT_TRUE(pool.vehiclePoints.back().occupiedBy) << "the order point is taken first";
    EXPECT_FALSE(pool.vehiclePoints[size_t(places) - 2].occupiedBy);
    play.Wait(1);
    EXPECT_TRUE(pool.vehiclePoints[size_t(places) - 2].occupiedBy) << "then one more each second";
    // The first place is the last to fill, so once it is taken the whole queue stands. With five
    // places, two are taken by now and three more seconds are needed of the six allowed.
    ASSERT_TRUE(play.RunUntil([&] { return bool(pool.vehiclePoints.front().occupiedBy); }, float(places) + 1));
    EXPECT_EQ(pool.Idle(), OutdoorVehiclePool::kVehicles - places);

    for (const OutdoorVehiclePoint& place : pool.vehiclePoints) {
        const OutdoorVehicle& vehicle = *place.occupiedBy;
        const OutdoorVehicleOrder& order = vehicle.GetOrder();
        EXPECT_TRUE(order.HasOrder());
        EXPECT_TRUE(order.orderBox->IsActive());
        // Indexes 2 and 3 are the genres this store has not bought.
        EXPECT_EQ(order.Requested(2) + order.Requested(3), 0) << "music and comic are not sold";
        EXPECT_GT(order.RequestedBooks(), 0);
        int rows = 0;
        for (int genre = 0; genre < 4; ++genre) {
            const int count = order.Requested(genre);
            EXPECT_TRUE(count == 0 || (count >= 3 && count <= 9)) << count;
            EXPECT_EQ(order.orderCanvas->orderMainObjects[genre]->IsActive(), count > 0);
            // Nothing has been packed yet, so a request for 5 books reads 0/5.
            if (count > 0) EXPECT_EQ(Street::Row(vehicle, genre), fmt::format("0/{}", count));
            rows += count > 0 ? 1 : 0;
        }
        // Sizes are indexed from zero by the number of rows shown: an order of one genre takes the
        // first size, one of two genres the second.
        EXPECT_EQ(order.orderCanvas->bgRect->Size(), order.orderCanvas->ordersBgSize[size_t(rows - 1)]);
    }
    // Every vehicle ends at its place, braked to a stop, level again after its nod.
    ASSERT_TRUE(play.RunUntil([&] {
        return std::ranges::none_of(pool.vehiclePoints, [](const auto& place) { return place.occupiedBy->Driving(); });
    }));
    for (const OutdoorVehiclePoint& place : pool.vehiclePoints) {
        EXPECT_LT(Distance(place.occupiedBy->Self().Position(), place.transform->Position()), 0.01f);
        // A vehicle that has stopped keeps the pool's minimum in this field, not zero.
        EXPECT_NEAR(place.occupiedBy->speed, pool.minVehiclesSpeed, 1e-4f);
        EXPECT_NEAR(place.occupiedBy->Self().LocalEuler().z, 0, 0.5f);
    }
}

TEST(StreetOrders, AnOrderIsPackedBookByBookPaidOnceAndTheQueueMovesUp) {
    Street play;
    ASSERT_TRUE(play.Arrived());
    OutdoorVehiclePool& pool = Street::Pool();
    // The queue must be full before it is copied, or some of the references below would be empty.
    ASSERT_TRUE(play.RunUntil([&] { return bool(pool.vehiclePoints.front().occupiedBy); }, 15));
    std::vector<Ref<OutdoorVehicle>> queued;
    // Copied in the order of the places, so queued.back() is the vehicle being served and
    // queued.front() the last in line. The copy keeps who stood where after the queue has moved.
    for (const OutdoorVehiclePoint& place : pool.vehiclePoints) queued.push_back(place.occupiedBy);

    OutdoorPackingSystem& table = Street::Table();
    const Ref<OutdoorVehicle> first = table.vehicle;
    const int books = first->GetOrder().RequestedBooks();
    // One more of each genre ordered than it needs: the spare stays on the table for the next vehicle.
    Street::Supply(1);
    // Read before a frame passes, while all the books still lie on the table. For 4 science and 3
    // magic books, Supply(1) lays 9, so 2 are spare.
    const int spare = table.scienceHolder->Count() + table.magicHolder->Count() - books;

    int packings = 0;
    bool wasPacking = false;
    // Allows five seconds a book and five more, so an order of 7 books has 40 seconds.
    ASSERT_TRUE(play.RunUntil(
        [&] {
            // Counts only the change from idle to packing, so a packing that lasts many frames
            // counts once.
            if (table.packing && !wasPacking) ++packings;
            wasPacking = table.packing;
            return !first->GetOrder().HasOrder();
        },
        float(books) * 5 + 5));
    EXPECT_EQ(packings, books) << "one book a packing";
    EXPECT_EQ(Store::GetInt(kDelivered), books);
    EXPECT_EQ(table.scienceHolder->Count() + table.magicHolder->Count(), spare);

    // It drives off, and each one queued comes one place nearer; a new one joins at the back.
    for (size_t place = 0; place + 1 < queued.size(); ++place) {
        // With A, B and C queued and C served, the places afterwards hold a new vehicle, A and B.
        // The loop stops one short because the served vehicle has no next place.
        EXPECT_EQ(pool.vehiclePoints[place + 1].occupiedBy.Get(), queued[place].Get()) << "place " << place;
    }
    const Ref<OutdoorVehicle> joined = pool.vehiclePoints.front().occupiedBy;
    ASSERT_TRUE(joined);
    // The served vehicle is in this list too, so the one joining must come from the idle ones and
    // cannot be the one that has just left.
    EXPECT_TRUE(std::ranges::none_of(queued, [&](const auto& vehicle) { return vehicle.Get() == joined.Get(); }));
    const int pay = books * OutdoorPackingSystem::kTokensPerBook * CurrentOffice().normalCurrency.Amount;
    // Allows 0.05 seconds for each token and one second more before the full amount is expected.
    play.Wait(0.05 * books * OutdoorPackingSystem::kTokensPerBook + 1);
    EXPECT_EQ(table.tokenHolder->TokensAmount, pay);
    ASSERT_TRUE(play.RunUntil([&] { return !first->Self().IsActive(); }, 15)) << "it goes idle past the leave point";
    // The vehicle is inactive by now, so the search includes hidden objects; without that it could
    // find nothing even if boxes were left.
    EXPECT_EQ(first->Self().FindAllInChildren<OutdoorPackObject>(Hidden::Include).size(), 0u) << "its boxes go with it";
    play.Wait(3);
    EXPECT_EQ(table.tokenHolder->TokensAmount, pay) << "paid once";

    // The next vehicle at the order point is served from the same table.
    const OutdoorVehicle& next = *queued[queued.size() - 2];
    ASSERT_TRUE(play.RunUntil([&] { return table.vehicle.Get() == &next; }, 5));
    EXPECT_EQ(Street::Made(), OutdoorVehiclePool::kVehicles) << "vehicles are reused, never made anew";
    // The wallet has to end at exactly the pay, so the tokens are collected once and in full.
    play.WalkTo(play.Find("outdoorOrders/cash").Position());
    EXPECT_TRUE(play.RunUntil([&] { return play.Cash() == pay; }, 5));
}

// At the game's camera, a card of one to four genres ends above the middle of its vehicle's top, the rider's head on
// a motorcycle, so the vehicle shows under it.
TEST(StreetOrders, AnOrderPanelStandsAboveItsVehicleHoweverManyGenresItLists) {
    Street play({"scienceShelves", "magicShelves", "musicShelves", "comicShelves", "outdoorOrderOff2"});
    ASSERT_TRUE(play.Arrived());
    play.WalkTo(Vec3{-9, 0, -15}); // by the packing table, where the camera shows the street
    play.Wait(1);
    const Camera& camera = *Camera::Main();
    std::set<std::string> kinds;
    for (const Ref<OutdoorVehicle>& vehicle : Scenes::FindAll<OutdoorVehicle>()) {
        Bounds body;
        for (const Ref<MeshRenderer>& part : vehicle->Self().FindAllInChildren<MeshRenderer>()) {
            body.Include(part->WorldBounds());
        }
        const Vec3 centre = body.Center();
        const float top = camera.WorldToScreen({centre.x, body.max.y, centre.z}).y;
        const OutdoorVehicleOrderCanvas& panel = *vehicle->GetOrder().orderCanvas;
        for (int rows = 1; rows <= 4; ++rows) {
            // Each size is set by hand, so all four heights are tried on each vehicle whatever its
            // own order lists.
            panel.bgRect->SetSize(panel.ordersBgSize.at(size_t(rows - 1)));
            // Screen y grows downwards: max.y is the card's lower edge, and it must be smaller
            // than the y of the vehicle's top.
            EXPECT_LT(UiSystem::ScreenRectOf(panel.bgRect->Self())->max.y, top)
                << vehicle->Self().name << " with " << rows << " rows " << body.min.y << " " << body.max.y << " "
                << camera.WorldToScreen(vehicle->Self().Position()).y << " "
                << UiSystem::ScreenRectOf(panel.bgRect->Self())->min.y << " "
                << camera.WorldToScreen(vehicle->GetOrder().orderBox->Position()).y;
        }
        kinds.insert(vehicle->Self().name);
    }
    // Both kinds must have been measured, or the loop could pass on cars alone, or on no vehicle
    // at all.
    EXPECT_EQ(kinds, (std::set<std::string>{"streetCar", "streetMotorcycle"}));
}

TEST(StreetOrders, FeverSpeedsUpOnlyThePackingsThatStartAfterIt) {
    Street play;
    ASSERT_TRUE(play.Arrived());
    OutdoorPackingSystem& table = Street::Table();
    Street::Supply();
    // The calls below must fall inside a packing, as a change of fever outside one would not show
    // that the speed is held.
    ASSERT_TRUE(play.RunUntil([&] { return table.packing; }, 2));
    table.ActiveFever();
    table.DeactiveFever();
    table.ActiveFever();
    // The last of the three calls turned fever on, yet the multiplier is still 1; only its object
    // shows at once.
    EXPECT_EQ(table.feverSpeedMultiplier, 1) << "the packing under way keeps its speed";
    EXPECT_TRUE(table.feverObj->IsActive());
    ASSERT_TRUE(play.RunUntil([&] { return !table.packing; }, 6));
    ASSERT_TRUE(play.RunUntil([&] { return table.packing; }, 2));
    EXPECT_EQ(table.feverSpeedMultiplier, 2) << "the next one starts at fever speed";

    // Started and ended within one packing, fever leaves the speed as it was.
    table.DeactiveFever();
    table.ActiveFever();
    table.DeactiveFever();
    ASSERT_TRUE(play.RunUntil([&] { return !table.packing; }, 4));
    play.Frames(2);
    EXPECT_EQ(table.feverSpeedMultiplier, 1);
    EXPECT_FALSE(table.feverObj->IsActive());
}

TEST(StreetOrders, AKillDuringAPackingNeitherLosesNorRepeatsADeliveryAndTheStreetPlaysOn) {
    Street play;
    ASSERT_TRUE(play.Arrived());
    Street::Supply();
    ASSERT_TRUE(play.RunUntil([] { return Street::Table().packing; }, 2));
    play.Wait(1.5);
    // The delivery is stored 1.5 seconds after the packing was seen, so the kill comes after the
    // count and must neither take it back nor add to it.
    const int delivered = Store::GetInt(kDelivered);
    EXPECT_EQ(delivered, 1);
    const int cash = play.Cash();
    play.KillAndRestart();
    EXPECT_EQ(Store::GetInt(kDelivered), delivered);
    EXPECT_EQ(play.Cash(), cash);

    ASSERT_TRUE(play.Arrived()) << "the street comes back with the store";
    const int books = Street::Table().vehicle->GetOrder().RequestedBooks();
    Street::Supply();
    ASSERT_TRUE(play.RunUntil([] { return Street::Table().tokenHolder->TokensAmount > 0; }, float(books) * 5 + 5));
    // The order after the restart is a new one and is counted whole on top of the old total: 1
    // before the kill and 6 books after it make 7.
    EXPECT_EQ(Store::GetInt(kDelivered), delivered + books);
}

TEST(StreetOrders, MissionNinetySevenSellsTheZoneOnlyOnceTwoGenresAreSold) {
    {
        // The block ends this Play before the next one is made, so the two stores do not overlap.
        Play one{{.owned = {"scienceShelves"}, .mission = "UnlockOutDoorOff2", .scene = "Office2"}};
        one.Wait(1);
        EXPECT_FALSE(one.Find("zones/outdoorOrderOff2").IsActiveInHierarchy());
    }
    Play play{{.cash = 100000,
               .owned = {"scienceShelves", "magicShelves"},
               .mission = "UnlockOutDoorOff2",
               .scene = "Office2"}};
    play.Wait(1);
    ASSERT_TRUE(play.Find("zones/outdoorOrderOff2").IsActiveInHierarchy());
    play.StandIn("zones/outdoorOrderOff2", 8);
    // Standing in the zone pays for it, which must both complete the mission and bring the table
    // into the scene.
    EXPECT_TRUE(play.RunUntil(
        [] { return MissionHandlerOffice2::Instance()->missionCreator->IsDone(MissionID::UnlockOutDoorOff2); }, 3));
    EXPECT_TRUE(play.RunUntil(
        [] {
            // The instance is tested first, since the table may not exist until the purchase has
            // been carried out.
            return OutdoorPackingSystem::Instance() && OutdoorPackingSystem::Instance()->Self().IsActiveInHierarchy();
        },
        10));
    EXPECT_EQ(Street::Table().ItemInventoryID(), "outdoorOrderOff2");
    play.Restart();
    EXPECT_TRUE(play.RunUntil(
        [] {
            return OutdoorPackingSystem::Instance() && OutdoorPackingSystem::Instance()->Self().IsActiveInHierarchy();
        },
        3))
        << "a bought table is there again";
    // A restart must bring back one table, not add a second beside it.
    EXPECT_EQ(Scenes::FindAll<OutdoorPackingSystem>().size(), 1u);
}

} // namespace
} // namespace Quillmont
