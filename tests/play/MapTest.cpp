#include "game/kernel/MapRecords.h"
#include "game/map/MapController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

struct Progress {
    std::vector<std::string> owned;
    int trucksFilled = 0;
    int reachToOpen = 4;
    bool tokyoOpen = false;
};

TEST(MapMilestones, ABuildingOpensOnceTheRoadToItHasAtLeastItsNumberDone) {
    const std::vector<Progress> cases{
        {.owned = {"hr", "bookPart"}, .trucksFilled = 9},
        {.owned = {"hr", "bookPart"}, .trucksFilled = 4, .reachToOpen = 3, .tokyoOpen = true},
        {.owned = {"hr", "bookPart"}, .trucksFilled = 3, .reachToOpen = 3},
        // More done than the road asks for.
        {.owned = {"hr", "bookPart"}, .trucksFilled = 4, .reachToOpen = 2, .tokyoOpen = true},
        {.owned = {"hr"}, .trucksFilled = 4, .reachToOpen = 1, .tokyoOpen = true},
        {.owned = {"hr"}, .reachToOpen = 2},
    };
    for (const Progress& progress : cases) {
        SCOPED_TRACE(testing::Message() << progress.owned.size() << " owned, " << progress.trucksFilled << " trucks, "
                                        << progress.reachToOpen << " to open");
        Play play{{.owned = progress.owned, .store = {{"FullStorage", progress.trucksFilled}}, .scene = "OfficeMap"}};
        OfficeMapData& map = OfficeMapData::Load();
        map.mileStoneList[0].ReachToMilestoneNum = progress.reachToOpen;
        Scenes::Load("OfficeMap");
        play.Frames(2);
        EXPECT_EQ(map.IsUnlockNextOffice("tokyo"), progress.tokyoOpen);
        EXPECT_EQ(map.GetBuilding("tokyo")->isUnlock, progress.tokyoOpen);
        EXPECT_TRUE(map.IsUnlockNextOffice("newyork"));
        EXPECT_FALSE(map.IsUnlockNextOffice("london"));
        EXPECT_FALSE(map.IsUnlockNextOffice("paris"));
    }
}

TEST(MapMilestones, CountersCompleteTheirMilestonesAtTheirNumber) {
    Play play{{.scene = "OfficeMap"}};
    const MilestonePoint trucks{.mileStoneName = MileStoneName::FillStorage};
    const MilestonePoint books{.mileStoneName = MileStoneName::Deliver200BooksToTheTrucks};
    Store::SetInt("FullStorage", 3);
    Store::SetInt("BooksDeliveredToOutdoorTrucks", 199);
    EXPECT_FALSE(OfficeMapData::MileStoneIsDone(trucks));
    EXPECT_FALSE(OfficeMapData::MileStoneIsDone(books));
    Store::SetInt("FullStorage", 4);
    Store::SetInt("BooksDeliveredToOutdoorTrucks", 200);
    EXPECT_TRUE(OfficeMapData::MileStoneIsDone(trucks));
    EXPECT_TRUE(OfficeMapData::MileStoneIsDone(books));
}

} // namespace
} // namespace Quillmont
