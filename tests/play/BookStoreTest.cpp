// The book store's scene: its controller, its record and its floor plan.
#include <gtest/gtest.h>

#include "content/layout/Scenery.h"
#include "content/scenes/office2/Office2Scenery.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Store.h"
#include "game/kernel/Office2Model.h"
#include "game/missions/MissionCreator.h"
#include "game/office/GameController.h"
#include "game/office/Office2Controller.h"
#include "game/player/PlayerMovementController.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

// Covers what a fresh start in this scene sets up: the right controller, the model, the stored
// flags, the cash on display and a player who can be moved.
TEST(BookStore, StartsAsTheSecondOfficeAndLetsThePlayerIn) {
    Play play{{.cash = 500, .scene = "Office2"}};
    play.Wait(1);
    ASSERT_TRUE(Office2Controller::Instance());
    EXPECT_FALSE(GameController::Instance());
    EXPECT_EQ(CurrentOffice().officeInitData->officeName, OfficeName::Office2);
    // Compares addresses, not contents: the simulation and the controller must share one model, or
    // changes made through one would not show in the other.
    EXPECT_EQ(&Simulation::GetModel<Office2Model>(), Office2Controller::Instance()->office2Model.get());
    EXPECT_EQ(CurrentOffice().normalCurrency.Amount, CurrentOffice().gamePlayDataSO->data.EachPaperIncome);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    EXPECT_EQ(Store::GetInt("Office2"), 1);
    EXPECT_EQ(Store::GetInt("ShowOffice2Arrow"), 1);
    EXPECT_TRUE(play.Sees("500"));

    // Out through the door onto the pavement, where the customers come from.
    const OfficeLayout layout("office2");
    play.WalkTo(layout.Point("customerSpawn"));
    EXPECT_LT(Distance(Flat(CurrentOffice().player->Self().Position()), layout.Point("customerSpawn")), 1.0f);
}

TEST(BookStore, ShowsTheStreetOrdersOnlyOnceTwoGenresAreOwned) {
    Play play{{.scene = "Office2"}};
    play.Wait(0.5);
    Office2Controller& store = *Office2Controller::Instance();
    // A bare object takes the place of the order zone, since the test only reads whether it is
    // active.
    Object& zone = play.Find("controller").AddChild("orders");
    store.bookOrderUnlockZone = zone;
    // The steps build on each other: after science one genre is owned and the zone stays hidden,
    // after comic there are two and it shows.
    const std::vector<std::pair<Ref<PlayerInventoryItem>, bool>> steps{{store.office2Model->scienceInventory, false},
                                                                       {store.office2Model->comicInventory, true}};
    for (const auto& [genre, shown] : steps) {
        store.office2Model->scienceInventory == genre ? store.PurchaseScience() : store.PurchaseComic();
        EXPECT_TRUE(Economy::HasItemInInventory(genre->Id)) << genre->Id;
        // Asked for after each purchase, so that the choice is made with the new genre already in
        // the inventory.
        store.ShowBookOrderZone();
        EXPECT_EQ(zone.IsActive(), shown) << genre->Id;
    }
    EXPECT_EQ(play.Cash(), 0) << "a granted genre costs nothing";
}

// Missions and levels are the office's own; cash is one purse for all, across trips and restarts.
TEST(BookStore, EachOfficeKeepsItsOwnMissionAndLevelsAndTheCashIsShared) {
    // With no scene named, play begins in the first office, which is also where the restart below
    // returns to.
    Play play{{.cash = 5000, .mission = "UnlockDesk2"}};
    const auto vending = [] { return CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::vendingMachineLevel); };
    // Gives None while there is no current mission, so it can be polled while an office is still
    // starting.
    const auto mission = [] {
        const auto current = MissionCreator::Instance()->GetCurrentMission();
        return current ? current->ID : MissionID::None;
    };
    ASSERT_TRUE(play.RunUntil([&] { return mission() == MissionID::UnlockDesk2; }, 3));
    CurrentOffice().upgradeSystem->Buy(OfficeDataName::vendingMachineLevel, UpgradeSystem::Payment::Ad);
    ASSERT_EQ(vending(), 2);

    Scenes::Load("Office2");
    EXPECT_TRUE(play.RunUntil([&] { return mission() == MissionID::GetStartRewardOff2; }, 3));
    EXPECT_EQ(vending(), 1);
    EXPECT_EQ(play.Cash(), 5000);
    // Two levels here against one in the first office: 3 and 2 differ from each other and from the
    // starting 1, so a level leaking from one office into the other would show.
    for (int step = 0; step < 2; ++step) {
        CurrentOffice().upgradeSystem->Buy(OfficeDataName::vendingMachineLevel, UpgradeSystem::Payment::Ad);
    }
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::Office2WelcomePopUp); }, 3));
    play.Wait(0.5);
    play.Tap("Office2WelcomePopUp/claim");
    ASSERT_TRUE(play.RunUntil([&] { return mission() == MissionID::UnlockCashierOff2; }, 8));
    // 7,200 more than the 5,000 brought along. The vending machine levels paid by ad took nothing
    // from it.
    EXPECT_EQ(play.Cash(), 12'200);

    // From here on nothing is bought: each office must come back with the mission and level it was
    // left with, while the purse stays the same.
    play.Restart();
    EXPECT_TRUE(play.RunUntil([&] { return mission() == MissionID::UnlockDesk2; }, 3));
    ASSERT_TRUE(GameController::Instance());
    EXPECT_EQ(vending(), 2);
    EXPECT_EQ(play.Cash(), 12'200);
    Scenes::Load("Office2");
    EXPECT_TRUE(play.RunUntil([&] { return mission() == MissionID::UnlockCashierOff2; }, 3));
    EXPECT_EQ(vending(), 3);
    EXPECT_EQ(play.Cash(), 12'200);
}

/// The scenery with the body of every station in place.
// The comic area stands in the open: its name board, hung over its front, comes with the area and would otherwise
// float over its offer; it reads as the boards on the wall do.
TEST(BookStore, TheComicAreasNameBoardComesWithTheAreaAndFacesAsTheWallsBoardsDo) {
    Play play{{.cash = 200'000, .owned = {"cashierCounterOff2", "scienceShelves"}, .scene = "Office2"}};
    play.Wait(1);
    // Without this, the later check could pass on a board that had been there from the start.
    EXPECT_EQ(Scenes::Root().FindDescendant("nameBoard"), nullptr);
    play.StandIn("comicShelves/offer/zone");
    play.Wait(1);
    const Ref<Object> board = Scenes::Root().FindDescendant("nameBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsActiveInHierarchy());
    // The dot product of two unit directions is the cosine of the angle between them, so above
    // 0.99 they differ by less than about 8 degrees.
    EXPECT_GT(glm::dot(board->Forward(), play.Find("signs/scienceArea").Forward()), 0.99f);
}

// Holds only the scenery and the stations' solid parts, with no game running, so the floor plan
// can be tested on its own.
class BookStoreScenery : public testing::Test {
protected:
    // The layout member is ready here although it is declared after the runtime, because members
    // are built before the constructor's body runs. The frames come after the spawn, so that paths
    // are asked for with the obstacles already placed.
    BookStoreScenery() {
        runtime.Spawn([this](Object& root) {
            BuildOffice2Scenery(root);
            for (const StationLayout& station : layout.Stations()) {
                for (const Area& solid : station.solids) AddObstacle(root, station.name, solid);
            }
        });
        runtime.Frames(2);
    }

    // Walks from the spawn point and judges by where the path ends, since having a path does not
    // prove that it gets all the way. An end 0.5 from the target counts as reached, one 0.8 away
    // does not, and neither does an empty path. Only the path's end is flattened, so the target
    // should lie at floor height.
    bool Reaches(const Vec3& target) {
        constexpr float kCloseEnough = 0.6f;
        std::vector<Vec3> corners;
        NavMesh::Current().FindPath(layout.Point("spawn"), target, corners, Barriers::Avoid);
        return !corners.empty() && Distance(Flat(corners.back()), target) < kCloseEnough;
    }

    TestRuntime runtime;
    OfficeLayout layout{"office2"};
};

TEST_F(BookStoreScenery, LeavesEveryZoneAndPointWithinReachAndTheStreetToTheTrucks) {
    for (const StationLayout& station : layout.Stations()) {
        for (const char* zone : {"unlock", "receive", "cash", "upgrade", "window"}) {
            // Stations have different sets of zones, so those a station lacks are skipped.
            if (station.HasZone(zone)) EXPECT_TRUE(Reaches(station.Zone(zone).center)) << station.name << " " << zone;
        }
    }
    for (const char* zone : {"scienceShelfHelper", "magicShelfHelper", "musicShelfHelper", "comicShelfHelper",
                             "truckHelper", "cashierHelper", "vip"}) {
        const char* kind = std::string_view(zone) == "vip" ? "window" : "unlock";
        EXPECT_TRUE(Reaches(layout.Zone(zone, kind).center)) << zone;
    }
    EXPECT_TRUE(Reaches(layout.Zone("truck", "send").center));
    for (const char* point : {"customerSpawn", "customerExit", "guardPost"}) {
        EXPECT_TRUE(Reaches(layout.Point(point))) << point;
    }
    for (const Vec3& point : layout.Points("boosters")) EXPECT_TRUE(Reaches(point)) << point.x << " " << point.z;
    // The one place that must be out of reach, which also shows that Reaches can say no.
    EXPECT_FALSE(Reaches(layout.Point("truckStay"))) << "nobody walks on the street";
}

// What the floor offers the player, each helper's square, each area's upgrade ring and each booster's ring, stands
// apart from the others and in view: left of the door the awnings hide the floor along the front wall.
TEST_F(BookStoreScenery, ShowsEveryOfferApartFromTheOthersAndClearOfTheAwnings) {
    constexpr float kRing = 2.4f;
    constexpr float kLeftOfTheDoor = -1.2f;
    constexpr float kShadeEnds = -10.0f;
    std::vector<std::pair<std::string, Area>> offers;
    // The truck helper is hired at his mission, before any booster is offered.
    for (const char* zone :
         {"scienceShelfHelper", "magicShelfHelper", "musicShelfHelper", "comicShelfHelper", "cashierHelper"}) {
        offers.emplace_back(zone, layout.Zone(zone, "unlock"));
    }
    for (const char* area : {"scienceArea", "magicArea", "musicArea", "comicArea"}) {
        offers.emplace_back(fmt::format("{} upgrade", area), layout.Station(area).Zone("upgrade"));
    }
    for (const Vec3& point : layout.Points("boosters")) {
        offers.emplace_back(fmt::format("booster at {}, {}", point.x, point.z), Area(point, kRing, kRing));
    }
    for (size_t i = 0; i < offers.size(); ++i) {
        const auto& [name, area] = offers[i];
        // Only an offer whose right edge is left of the door is held to the awning rule. One 2.4
        // wide at x = -3 ends at -1.8 and is checked; at x = -2 it ends at -0.8 and is not. An
        // area's size.y is its depth along z.
        if (area.center.x + area.size.x / 2 < kLeftOfTheDoor) {
            EXPECT_GT(area.center.z - area.size.y / 2, kShadeEnds) << name << " lies under the awnings";
        }
        // Starts after i, so each pair is compared once and no offer with itself.
        for (size_t j = i + 1; j < offers.size(); ++j) {
            const auto& [otherName, other] = offers[j];
            // The gap on each axis is the distance between centres less half of both sizes, and
            // the larger one counts, because being apart on one axis is enough. Two rings 2.4
            // wide, 3 apart in x and 1 in z, give 0.6 and -1.4, so 0.6 passes; at 2.6 apart in x
            // the gap is 0.2 and fails.
            const float apart = std::max(std::abs(area.center.x - other.center.x) - (area.size.x + other.size.x) / 2,
                                         std::abs(area.center.z - other.center.z) - (area.size.y + other.size.y) / 2);
            EXPECT_GT(apart, 0.3f) << name << " and " << otherName;
        }
    }
}

// The goat eats whatever books the player brings into its zone, so neither the goat nor its zone may share the floor
// with a station: a player come for the vending machine's cash would feed it the books in hand.
TEST_F(BookStoreScenery, KeepsTheBookTrashApartFromEveryStation) {
    const OfficeLayout supply("office2/supply");
    const std::pair<const char*, Area> trash[] = {{"goat", supply.Zone("trash", "goat")},
                                                  {"feeding zone", supply.Zone("trash", "zone")}};
    // Areas overlap only if they do so on both axes. The comparison is strict, so areas that
    // merely touch do not count: sizes 2 and 1 with centres 1.5 apart are still clear of each
    // other.
    const auto overlap = [](const Area& a, const Area& b) {
        return std::abs(a.center.x - b.center.x) < (a.size.x + b.size.x) / 2 &&
               std::abs(a.center.z - b.center.z) < (a.size.y + b.size.y) / 2;
    };
    for (const StationLayout& station : layout.Stations()) {
        std::vector<std::pair<std::string, Area>> taken;
        for (const Area& solid : station.solids) taken.emplace_back("solid", solid);
        for (const char* zone : {"unlock", "receive", "send", "cash", "upgrade", "window", "plot"}) {
            if (station.HasZone(zone)) taken.emplace_back(zone, station.Zone(zone));
        }
        for (const auto& [part, area] : trash) {
            for (const auto& [name, other] : taken) {
                EXPECT_FALSE(overlap(area, other)) << "the trash's " << part << " and " << station.name << " " << name;
            }
        }
    }
    // Standing apart is not enough: the player must still be able to walk to the feeding zone.
    EXPECT_TRUE(Reaches(supply.Zone("trash", "zone").center));
}

} // namespace
} // namespace Quillmont
