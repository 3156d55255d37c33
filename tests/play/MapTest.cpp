/*
 * Drives the city map as a player would, with drags, taps and scene changes, and checks the
 * camera, the buildings, the road of milestones, the revenue board and the tutorials. Most tests
 * start directly in the map scene with a prepared store, because the stored flags decide whether
 * the first-visit flight or the practice runs. Camera checks read the height of the camera object
 * and compare it with the limits in CameraMove. Milestone checks change the loaded map data or the
 * stored counters and then ask the map data for its verdict. Other tests go through the office,
 * the loading window or a restart to check which scene comes next.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Area.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/MapRecords.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/map/MapCamera.h"
#include "game/map/MapController.h"
#include "game/map/MilestoneController.h"
#include "game/player/PlayerMovementController.h"
#include "packages/windows/WindowController.h"
#include "support/CityMap.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Marks the first visit as finished, so the map opens without its flight and its back button is
// there at once.
const Store::Entries kOnBoarded{{"MapOnBoarding", 1}};

bool Reaches(Play& play, std::string_view scene, double seconds) {
    return play.RunUntil([scene] { return Scenes::CurrentName() == scene; }, seconds);
}

float CameraHeight(Play& play) {
    return play.Find("cameraRig/camera").Position().y;
}

/// Holds the finger down, moves it by `by` pixels over `seconds`, and lets go.
void Drag(Play& play, Vec2 by, double seconds) {
    const Vec2 from{270, 480};
    play.Press(from);
    // At least one step is made, which also keeps the division below from dividing by zero. The
    // last fraction is exactly 1, so the finger ends at the full distance; at 60 frames a second,
    // half a second would give 30 equal steps.
    const int frames = std::max(1, int(seconds * Driver::kFramesPerSecond));
    for (int frame = 1; frame <= frames; ++frame) play.Move(from + by * (float(frame) / float(frames)));
    play.Release();
}

// One case of the table: the items owned and trucks filled decide how many milestones are done,
// reachToOpen is how many the road to tokyo asks for, and tokyoOpen is the expected answer.
struct Progress {
    std::vector<std::string> owned;
    int trucksFilled = 0;
    int reachToOpen = 4;
    bool tokyoOpen = false;
};

TEST(MapMilestones, ABuildingOpensOnceTheRoadToItHasAtLeastItsNumberDone) {
    // Owning hr, owning bookPart and filling 4 trucks count one each. Nine trucks with both items
    // still make 3, short of 4; three trucks leave 2, short of 3; hr with four trucks makes 2,
    // which is enough for 1.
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
        // The scene was first loaded with the old number, so it is loaded again to open its
        // buildings by the changed one.
        Scenes::Load("OfficeMap");
        play.Frames(2);
        EXPECT_EQ(map.IsUnlockNextOffice("tokyo"), progress.tokyoOpen);
        EXPECT_EQ(map.GetBuilding("tokyo")->isUnlock, progress.tokyoOpen);
        EXPECT_TRUE(map.IsUnlockNextOffice("newyork"));
        EXPECT_FALSE(map.IsUnlockNextOffice("london"));
        // The map has no office of this name, so an unknown one has to be answered with false.
        EXPECT_FALSE(map.IsUnlockNextOffice("paris"));
    }
}

TEST(MapMilestones, CountersCompleteTheirMilestonesAtTheirNumber) {
    Play play{{.scene = "OfficeMap"}};
    // Both points carry just a name, so the goals of 4 trucks and 200 books do not come from the
    // point. Each counter is tried one below its goal and then exactly on it.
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

TEST(Map, TheCameraMovesOnlyUpAndDownWithinItsRangeAndATapMovesNothing) {
    Play play{{.store = kOnBoarded, .scene = "OfficeMap"}};
    play.Wait(0.5);
    const Vec3 start = play.Find("cameraRig/camera").Position();
    EXPECT_NEAR(start.y, CameraMove::kLowest, 0.5) << "over newyork, which the map was opened from";
    // A tenth of a second is too short to count as a drag, even over 200 pixels, so the position
    // must stay exactly equal.
    Drag(play, {0, 200}, 0.1);
    play.Wait(0.5);
    EXPECT_EQ(play.Find("cameraRig/camera").Position(), start) << "a short press is not a drag";

    // The order matters: the 300 must still find room above where the 900 ended, and the last drag
    // is long enough to reach the lower limit, which is checked exactly after the loop. The
    // sideways 120 must leave x and z untouched.
    for (const float by : {900.0f, 300.0f, -2000.0f}) {
        SCOPED_TRACE(by);
        const float before = CameraHeight(play);
        Drag(play, {120, by}, 1.5);
        const Vec3 after = play.Find("cameraRig/camera").Position();
        EXPECT_EQ(after.x, CameraMove::kX);
        EXPECT_EQ(after.z, CameraMove::kZ);
        EXPECT_GE(after.y, CameraMove::kLowest);
        EXPECT_LE(after.y, CameraMove::kHighest);
        if (by > 0) EXPECT_GT(after.y, before) << "dragging down raises the camera, and shows more of the city";
    }
    EXPECT_EQ(CameraHeight(play), CameraMove::kLowest);
    // Far more than the range allows, so the height has to stop exactly at the upper limit.
    Drag(play, {0, 3000}, 1.5);
    EXPECT_EQ(CameraHeight(play), CameraMove::kHighest) << "london is in reach";
}

TEST(Map, FromEachOfficeTheNamesOfItAndThoseBeforeItAreInViewClearOfThePanels) {
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2400)}) {
        const std::array<const char*, 3> offices{"newyork", "tokyo", "london"};
        for (size_t opened = 0; opened < offices.size(); ++opened) {
            const char* office = offices[opened];
            SCOPED_TRACE(fmt::format("opened from {} at {}", office, screen.y));
            Play play{{.store = {{"MapOnBoarding", 1}, {"CurrentOffice", office}}, .scene = "OfficeMap"}};
            // The display is resized through a static call and not through the options of Play, so
            // the old size is kept and put back before the next case.
            const glm::ivec2 size = Display::Size();
            Display::Resize(screen);
            play.Wait(0.5);
            const Area view{{0, 0}, Vec2(screen)};
            std::vector<Area> panels;
            for (const char* panel : {"hud/revenue", "hud/road", "hud/back"}) {
                const Object& object = play.Find(panel);
                // A hidden panel covers nothing and is left out, which also lets the count below
                // tell whether the road is shown.
                if (object.IsActiveInHierarchy()) panels.push_back(*UiSystem::ScreenRectOf(object));
            }
            // Three panels for newyork and tokyo, two for london, which has no next office.
            EXPECT_EQ(panels.size(), opened + 1 < offices.size() ? 3 : 2) << "the road shows until the last office";
            // The offices ahead may lie beyond the top, where a drag brings them.
            for (size_t passed = 0; passed <= opened; ++passed) {
                const char* building = offices[passed];
                const std::optional<Area> name =
                    UiSystem::ScreenRectOf(play.Find(fmt::format("{}/title/name", building)));
                ASSERT_TRUE(name) << building;
                EXPECT_TRUE(view.Contains(name->min) && view.Contains(name->max)) << building;
                for (const Area& panel : panels) EXPECT_FALSE(panel.Overlaps(*name)) << building;
            }
            Display::Resize(size);
        }
    }
}

TEST(Map, TheFirstVisitFliesOverTheCityPresentsTheRoadAndEndsWhenThePlayerTravelsToTheFirstOffice) {
    Play play{{.owned = {"hr"}, .mission = "OnBoardMap", .scene = "OfficeMap"}};
    // The waits follow the flight: high at 0.5 seconds, down at 6.5, the road presented at 7.5,
    // and at 11.5 the presentation over and the arrow showing the way.
    play.Wait(0.5);
    EXPECT_GT(CameraHeight(play), 95) << "the flight starts high";
    EXPECT_FALSE(play.Find("hud/back").IsActive());
    EXPECT_FALSE(play.Find("newyork/arrow").IsActive());
    play.Wait(6);
    EXPECT_NEAR(CameraHeight(play), CameraMove::kLowest, 0.5);
    play.Wait(1);
    EXPECT_TRUE(play.Find("hud/missionBack").IsActive());
    EXPECT_TRUE(play.Find("hud/road").IsActive());
    play.Wait(4);
    EXPECT_FALSE(play.Find("hud/missionBack").IsActive());
    EXPECT_TRUE(play.Find("newyork/arrow").IsActive());
    const Area screen{{0, 0}, Vec2(Display::Size())};
    EXPECT_TRUE(screen.Contains(Vec2(Camera::Main()->WorldToScreen(play.Find("newyork/arrow/arrow").Position()))))
        << "the arrow that shows the way back is in view";
    // The bar is divided into one part more than there are points, so one of four done fills a
    // fifth, and all four would still leave it short of the end.
    EXPECT_FLOAT_EQ(play.Find("road/bar/fill").Get<Image>().Fill(), 1.0f / 5) << "one of four done";
    // The visit is not stored as finished until the player has travelled; leaving earlier must not
    // count.
    EXPECT_EQ(Store::GetInt("MapOnBoarding"), 0);
    EXPECT_FALSE(play.Find("hud/practice").IsActive());

    TapBuilding(play, "newyork");
    play.Wait(0.6);
    play.Tap("OfficePropertiesPopUp/panel/body/travel");
    EXPECT_TRUE(Reaches(play, "Office1", 10));
    EXPECT_EQ(Store::GetInt("MapOnBoarding"), 1);
    EXPECT_EQ(Store::GetInt("go_to_mapIsDone"), 1);
    EXPECT_FALSE(Store::Has("CurrentOffice")) << "going back to an office writes no map name";

    // With the flag now stored, loading the map again has to skip the flight and offer the
    // practice instead.
    Scenes::Load("OfficeMap");
    play.Wait(1);
    EXPECT_NEAR(CameraHeight(play), CameraMove::kLowest, 0.5) << "no second flight";
    EXPECT_TRUE(play.Find("hud/back").IsActive());
    EXPECT_TRUE(play.Find("hud/practice").IsActive()) << "the practice of the mission that the map ended";
}

TEST(Map, TheHudsButtonLeadsThroughTheLoadingWindowToTheMapAndTheBackButtonHome) {
    Play play{{.store = kOnBoarded}};
    play.Wait(1);
    // ActiveMapBtns returns something callable, and calling it with true brings up the button that
    // is tapped below.
    MainPanel::ActiveMapBtns()(true);
    play.Wait(0.5);
    // Plants a wrong office in the store; opening the map from Office1 has to replace it with
    // newyork.
    Store::SetString("CurrentOffice", "london");
    play.Tap("buttons/map");
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::LoadingMap));
    EXPECT_TRUE(Reaches(play, "OfficeMap", 10));
    EXPECT_EQ(Store::GetString("CurrentOffice"), "newyork");
    play.Wait(1);
    EXPECT_TRUE(play.Find("newyork/here").IsActive());
    EXPECT_FALSE(play.Find("newyork/closed").IsActive());
    EXPECT_TRUE(play.Find("tokyo/closed").IsActive());
    EXPECT_FALSE(play.Find("tokyo/here").IsActive());
    EXPECT_TRUE(play.Find("london/closed").IsActive());

    play.Tap("hud/back");
    EXPECT_TRUE(Reaches(play, "Office1", 10));
}

TEST(Map, AClosedBuildingSaysWhyAndAnUnknownOfficeLeavesTheMapWhereItIs) {
    // No building matches this office, so the camera falls back to its lowest height, newyork is
    // not marked as the current place, and the back button neither opens a window nor leaves the
    // map.
    Play play{{.store = {{"MapOnBoarding", 1}, {"CurrentOffice", "paris"}}, .scene = "OfficeMap"}};
    play.Wait(1);
    EXPECT_NEAR(CameraHeight(play), CameraMove::kLowest, 0.5);
    EXPECT_FALSE(play.Find("newyork/here").IsActive());
    EXPECT_FALSE(play.Find("hud/road").IsActive()) << "no road starts at an office that the map does not have";
    play.Tap("hud/back");
    play.Wait(2);
    EXPECT_FALSE(WindowController::IsDialogShowing());

    // Raises the camera first, to bring tokyo into view for the tap.
    Drag(play, {0, 600}, 1.5);
    TapBuilding(play, "tokyo");
    play.Wait(0.5);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::ClosedOfficePopup));
    EXPECT_TRUE(play.Sees("Tokyo"));
    play.Tap("ok");
    play.Wait(1);
    EXPECT_FALSE(WindowController::IsDialogShowing());
    EXPECT_EQ(Scenes::CurrentName(), "OfficeMap");
}

TEST(Map, EachPointOfTheRoadSaysWhatItAsksForForAWhileAndShowsWhetherItIsDone) {
    Play play{{.owned = {"hr", "bookPart"}, .store = kOnBoarded, .scene = "OfficeMap"}};
    play.Wait(0.5);
    const std::vector<Object*> points = play.Find("road/points").Children();
    // Fatal on failure, because the lines below index into the list.
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[0]->FindChild("tile/icon")->Get<Image>().sprite, Sprite("hire"));
    // Two milestones are done, yet the second point is locked: bookPart belongs to a point further
    // along. The bar counts what is done wherever it lies, so it stands at two fifths.
    EXPECT_EQ(points[1]->FindChild("tile/icon")->Get<Image>().sprite, Sprite("lock"));
    EXPECT_FLOAT_EQ(play.Find("road/bar/fill").Get<Image>().Fill(), 2.0f / 5);

    play.Tap("points/milestone/tile");
    EXPECT_TRUE(points[0]->FindChild("tooltip")->IsActive());
    EXPECT_TRUE(play.Sees("Unlock hr"));
    // The tooltip stays for about four seconds: still there after 3.8, gone after 4.2.
    play.Wait(3.8);
    EXPECT_TRUE(points[0]->FindChild("tooltip")->IsActive());
    play.Wait(0.4);
    EXPECT_FALSE(points[0]->FindChild("tooltip")->IsActive());
}

TEST(Map, TheRoadRunsTheWayTheLanguageReadsFromTheOfficeThePlayerIsIn) {
    for (const char* language : {"English", "Persian"}) {
        SCOPED_TRACE(language);
        PlayOptions options{.store = kOnBoarded, .scene = "OfficeMap"};
        // The language has to be in the settings before Play starts, hence the options built by
        // hand.
        options.settings["language"] = language;
        Play play{options};
        play.Wait(0.5);
        // Compares centres on the screen, so the check covers the layout as drawn. The start lies
        // left of the end in English and right of it in Persian, with the bar mirrored to match.
        const auto x = [&](const std::string& path) { return UiSystem::ScreenRectOf(play.Find(path))->Center().x; };
        const bool leftToRight = std::string_view(language) == "English";
        EXPECT_EQ(x("road/start") < x("road/end"), leftToRight);
        EXPECT_EQ(x("road/points/milestone") < x("road/points/milestone[4]"), leftToRight);
        EXPECT_EQ(play.Find("road/bar/fill").Get<RectTransform>().Mirrored(), !leftToRight)
            << "it fills from the start";
    }
}

TEST(Map, TheRevenueBoardShowsTheCompanysTotalAsItGrows) {
    Play play{{.store = {{"MapOnBoarding", 1}, {"TotalRevenue", 12500}}, .scene = "OfficeMap"}};
    play.Wait(0.5);
    EXPECT_EQ(play.TextOf("revenue/amount"), "12.50K");
    // The amount is added to the stored total and does not replace it: 12,500 and 2,000,000 make
    // 2,012,500, shown as 2.01M.
    Revenue::SetTotalRevenue(2'000'000);
    // The test announces the change itself, and the board is read two frames later.
    Simulation::Schedule<RevenueUpdated>();
    play.Frames(2);
    EXPECT_EQ(play.TextOf("revenue/amount"), "2.01M");
}

TEST(Map, ThePracticeEndsOnlyOnceTheCameraIsRaisedHighEnough) {
    Play play{{.store = {{"MapOnBoarding", 1}, {"go_to_mapIsDone", 1}}, .scene = "OfficeMap"}};
    play.Wait(0.5);
    ASSERT_TRUE(play.Find("hud/practice").IsActive());
    while (CameraHeight(play) < MapToturial::kHeight - 8) Drag(play, {0, 60}, 0.5);
    // The loop above stops once the height is within 8 of the goal. It relies on a drag of 60
    // pixels raising the camera by less than 8, so that the goal is not yet reached here.
    play.Wait(2);
    EXPECT_TRUE(play.Find("hud/practice").IsActive());
    EXPECT_EQ(Store::GetInt("MapToturial"), 0);
    const Image& tick = play.Find("hud/practice/tick").Get<Image>();
    Drag(play, {0, 900}, 1);
    play.Wait(0.5);
    // The tick turns green first, and the practice closes and is stored as done within the next
    // second. The extra parentheses keep the commas of the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(tick.color, (Color{0, 1, 0, 1}));
    play.Wait(1);
    EXPECT_FALSE(play.Find("hud/practice").IsActive());
    EXPECT_EQ(Store::GetInt("MapToturial"), 1);
}

TEST(Map, AQuitOnTheMapStartsAgainInTheOffice) {
    Play play{{.store = kOnBoarded, .scene = "Loading"}};
    ASSERT_TRUE(Reaches(play, "Office1", 40));
    CurrentOffice().mainPanel->OpenMap();
    ASSERT_TRUE(Reaches(play, "OfficeMap", 10));
    // The map was the last scene when the game ended, but the next start must lead to the office.
    play.Restart();
    EXPECT_TRUE(Reaches(play, "Office1", 40));
}

TEST(NewBranch, EnteringHandsTheScreenToTheHomePageAndEitherButtonGivesThePlayerBack) {
    for (const char* button : {"enter", "cancel"}) {
        SCOPED_TRACE(button);
        Play play;
        play.Wait(0.5);
        // The scene gets a home page made by hand, hidden at first, so that its appearance can
        // only come from the button.
        auto& home = Scenes::Root().AddChild("home").Add<HomepageController>();
        home.homePageObject = home.Self().AddChild("page").Hide();
        // Takes control away before the window opens, so the check at the end proves that either
        // button gives it back.
        Simulation::Schedule<DisablePlayerInput>();
        play.Frames(2);
        WindowController::ShowDialogAsync(WindowType::NewBranchPopup, WindowShowType::OVER_CURRENT);
        play.Wait(1);
        play.Tap(std::string(button));
        play.Wait(1);
        // Entering shows the home page and hides the main panel; cancelling leaves both as they
        // were.
        const bool entered = std::string_view(button) == "enter";
        EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::NewBranchPopup));
        EXPECT_EQ(home.homePageObject->IsActive(), entered);
        EXPECT_EQ(CurrentOffice().mainPanel->Self().IsActive(), !entered);
        EXPECT_TRUE(CurrentOffice().player->canControllByUser);
    }
}

} // namespace
} // namespace Quillmont
