// Trips between the first office and the book store: by the elevator and by the map, and back.
#include <gtest/gtest.h>

#include "game/kernel/DataManager.h"
#include "game/kernel/MapRecords.h"
#include "game/kernel/OfficeModel.h"
#include "game/missions/MissionCreator.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/CityMap.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr double kTripSeconds = 10;
constexpr double kStartSeconds = 30; ///< Through the loading screen and its slides.

/// The first office finished, with its vending machine at level 3, the way to the book store bought and the store's
/// welcome taken, so that no window stands in the way. It starts, and starts again, as the game does: on the loading
/// screen, which opens the office played last.
PlayOptions WayBought() {
    return {
        .cash = 4'321,
        .gems = 7,
        .owned = {"hr", "bar", "bookPart", "elevator"},
        .store = {{"OpenNextOffice", 1},
                  {"FirstMapCallToAction", 1},
                  {"FullStorage", 4},
                  {"MapOnBoarding", 1},
                  {"GetStartRewardOff2IsDone", 1}},
        .files = {{"Data", R"({"officeData":[{"officeIndex":1,"vendingMachineLevel":3}],"lastPlayedOfficeIndex":1})"}},
        .scene = "Loading"};
}

bool Reaches(Play& play, std::string_view scene, double seconds = kTripSeconds) {
    return play.RunUntil([scene] { return Scenes::CurrentName() == scene; }, seconds);
}

OfficeName Office() {
    return CurrentOffice().officeInitData->officeName;
}

/// A level of the office's own; the staff's levels are the company's.
int VendingLevel() {
    return CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::vendingMachineLevel);
}

TEST(Travel, TheElevatorAndTheMapLeadToTheBookStoreAndBackAndEachOfficeKeepsItsOwn) {
    Play play{WayBought()};
    ASSERT_TRUE(Reaches(play, "Office1", kStartSeconds));
    play.Wait(1);
    play.StandIn("elevator_furniture/doors", 0.5);
    ASSERT_TRUE(Reaches(play, "Office2"));
    play.Wait(1);
    EXPECT_EQ(Office(), OfficeName::Office2);
    EXPECT_EQ(VendingLevel(), 1) << "the book store's own levels";
    EXPECT_EQ(play.Cash(), 4'321) << "the balances are the company's";
    EXPECT_EQ(play.Gems(), 7);
    EXPECT_FALSE(MissionCreator::Instance()->HasMission(MissionID::Fill4Truck)) << "its own missions";
    EXPECT_EQ(DataManager::Record().lastPlayedOfficeIndex, 2);

    // While the book store is played, the first office earns idle time, and a restart or a kill stays here.
    play.Wait(10.5);
    EXPECT_GE(Store::GetInt("PassedTimeOffice1"), 10);
    play.Restart();
    EXPECT_TRUE(Reaches(play, "Office2", kStartSeconds));
    play.KillAndRestart();
    EXPECT_TRUE(Reaches(play, "Office2", kStartSeconds));
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 4'321);

    play.Tap("buttons/map");
    ASSERT_TRUE(Reaches(play, "OfficeMap"));
    EXPECT_EQ(Store::GetString("CurrentOffice"), "tokyo");
    play.Wait(1);
    TapBuilding(play, "newyork");
    play.Wait(0.6);
    play.Tap("OfficePropertiesPopUp/panel/body/travel");
    ASSERT_TRUE(Reaches(play, "Office1"));
    play.Wait(1);
    EXPECT_EQ(VendingLevel(), 3);
    EXPECT_EQ(MissionCreator::Instance()->GetCurrentMission()->ID, MissionID::End);
    EXPECT_EQ(play.Cash(), 4'321);
    EXPECT_TRUE(play.Find("elevator_furniture/panel").IsActiveInHierarchy()) << "the way stays bought";

    // And the map's tokyo building leads to the book store as well.
    play.Tap("buttons/map");
    ASSERT_TRUE(Reaches(play, "OfficeMap"));
    play.Wait(1);
    LookAtTokyo(play);
    TapBuilding(play, "tokyo", 14);
    play.Wait(0.6);
    play.Tap("OfficePropertiesPopUp/panel/body/travel");
    ASSERT_TRUE(Reaches(play, "Office2"));
}

// The store's five milestones open london on the map, whose building leads to the library; the library's doorway on
// the pavement leads back to the store, and a kill in the library comes back to it.
TEST(Travel, TheMapsLondonLeadsToTheLibraryAndItsDoorwayBackToTheStore) {
    PlayOptions store = WayBought();
    store.owned.insert(store.owned.end(),
                       {"scienceShelves", "cashierCounterOff2", "storageHelperOff2", "magicShelves"});
    store.store["BooksDeliveredToOutdoorTrucks"] = 200;
    store.store["GetStartRewardOffice3"] = 1;
    store.store["RateUsPopup"] = 1;
    store.files = {{"Data", R"({"officeData":[{"officeIndex":1},{"officeIndex":2}],"lastPlayedOfficeIndex":2})"}};
    Play play{store};
    ASSERT_TRUE(Reaches(play, "Office2", kStartSeconds));
    play.Wait(1);
    play.Tap("buttons/map");
    ASSERT_TRUE(Reaches(play, "OfficeMap"));
    play.Wait(1);
    ASSERT_TRUE(OfficeMapData::Load().IsUnlockNextOffice("london"));
    LookAtTokyo(play);
    TapBuilding(play, "london", 14);
    play.Wait(0.6);
    play.Tap("OfficePropertiesPopUp/panel/body/travel");
    ASSERT_TRUE(Reaches(play, "Office3"));
    play.Wait(1);
    EXPECT_EQ(Office(), OfficeName::Office3);
    EXPECT_EQ(play.Cash(), 4'321);
    EXPECT_EQ(DataManager::Record().lastPlayedOfficeIndex, 3);

    play.KillAndRestart();
    ASSERT_TRUE(Reaches(play, "Office3", kStartSeconds));
    play.Wait(1);
    play.StandIn("backToStore/zone", 3);
    ASSERT_TRUE(Reaches(play, "Office2"));
    EXPECT_EQ(play.Cash(), 4'321);
}

} // namespace
} // namespace Quillmont
