// The offices shown as the floors of one building, which no trip leads to.
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/OfficeManager.h"
#include "game/map/BuildingView.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr const char* kView = "BuildingView";

// Wires by hand the parts that a BuildingFloor points to. The floors stand 4 units apart, so
// floor2 sits at height 8 and each has its own elevator stop. Both pictures start as the "lock"
// sprite, which lets a test tell whether Initialize replaced them.
BuildingFloor& AddFloor(Object& building, int number) {
    Object& object = building.AddChild("floor" + std::to_string(number), {0, 4.0f * float(number), 0});
    auto& floor = object.Add<BuildingFloor>();
    floor._callToActionAnimator = object.AddChild("invite");
    floor.lightPos = object.AddChild("lightPos", {3, 0, 0});
    floor.elevatorPos = object.AddChild("elevatorPos", {-3, 0, 0});
    floor.lockObject = object.AddChild("lock");
    floor.helpers = object.AddChild("helpers");
    const Canvas& canvas = AddWorldCanvas(object, "sign", {0, 2, 2}, {200, 60});
    floor.firstProduct = AddImage(canvas, "first", Place::Left(0, 0, 50, 50), Sprite("lock"));
    floor.secondProduct = AddImage(canvas, "second", Place::Right(0, 0, 50, 50), Sprite("lock"));
    floor.floorText = AddText(canvas, "number", Place::Sized(40, 40), "", {});
    return floor;
}

// The tower carries two separate sets of floors: three BuildingFloor signs named floor0 to floor2,
// which tests fill through Initialize, and one Floor per office named office0 onwards, which
// Building looks up by name. A test must address the right set by its path.
void BuildView(Object& root) {
    Object& camera = root.AddChild("camera");
    camera.Add<Camera>();
    auto& controller = root.AddChild("controller").Add<MainSceneController>();
    controller.mainScene = kView;
    // The camera test waits 1.6 seconds to get just past this delay, so the two numbers change
    // together.
    controller.startDelay = 1.5f;
    controller.upCamera = root.AddChild("up", {0, 30, -30}).Add<CameraRig>();
    // Hidden at first, so if a test finds this rig active, something has switched it on since the
    // scene was built.
    controller.downCamera = root.AddChild("down", {0, 5, -20}).Hide().Add<CameraRig>();
    Object& tower = root.AddChild("building");
    for (int number = 0; number < 3; ++number) AddFloor(tower, number);
    auto& building = tower.Add<Building>();
    for (int position = 0; position < OfficeManager::Load().NumberOfOffices(); ++position) {
        auto& floor = tower.AddChild("office" + std::to_string(position)).Add<Floor>();
        floor.office = OfficeManager::Load().GetOffice(position);
        floor.floorCamera = floor.Self().AddChild("camera").Hide().Add<CameraRig>();
        floor.lockObject = floor.Self().AddChild("lock");
        building.m_Floors.emplace_back(floor);
    }
    root.AddChild("cabin").Add<BuildingElevator>();
}

// Registers the builder under the view's name and loads it. The two frames let the scene come up,
// so this must run before any lookup of its objects.
Play& OpenView(Play& play) {
    Scenes::Register(kView, BuildView);
    Scenes::Load(kView);
    play.Frames(2);
    return play;
}

TEST(BuildingView, AFloorShowsWhetherItsOfficeIsOpenItsProductsAndItsNumber) {
    Play play;
    OpenView(play);
    auto& first = play.Find("building/floor0").Get<BuildingFloor>();
    // The index counts from zero and the sign from one: 0 shows as "1" here, and 5 shows as "6"
    // below.
    first.Initialize({.activationStatus = BuildingFloorSO::Activation::UNLOCK,
                      .selectionStatus = BuildingFloorSO::Selection::CURRENT,
                      .index = 0});
    EXPECT_FALSE(first.lockObject->IsActive());
    EXPECT_TRUE(first.helpers->IsActive());
    EXPECT_TRUE(first._callToActionAnimator->IsActive());
    EXPECT_EQ(first.firstProduct->sprite, Sprite("paper"));
    EXPECT_EQ(first.secondProduct->sprite, Sprite("box"));
    EXPECT_EQ(first.firstProduct->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(first.floorText->GetText(), "1");

    // A record past the end of the list has no office: its pictures stay, and its number still shows.
    auto& beyond = play.Find("building/floor2").Get<BuildingFloor>();
    // Both statuses stay at their defaults, and the floor is then expected to look locked, without
    // helpers or invitation.
    beyond.Initialize({.index = 5});
    EXPECT_FALSE(beyond.office);
    EXPECT_TRUE(beyond.lockObject->IsActive());
    EXPECT_FALSE(beyond.helpers->IsActive());
    EXPECT_FALSE(beyond._callToActionAnimator->IsActive());
    EXPECT_EQ(beyond.firstProduct->sprite, Sprite("lock"));
    // The sprite is left alone but its tint is not: a closed floor's picture takes the inactive
    // colour, while the open floor's is plain white.
    EXPECT_EQ(beyond.firstProduct->color, beyond.deactiveIconColor);
    EXPECT_EQ(beyond.floorText->GetText(), "6");

    play.Find("cabin").Get<BuildingElevator>().Initialize({.targetFloor = beyond});
    // The tenth of a second past the ride's length matters, because the position is compared
    // exactly and a cabin still moving would fail.
    play.Wait(BuildingElevator::kRideSeconds + 0.1);
    EXPECT_EQ(play.Find("cabin").Position(), beyond.elevatorPos->Position());
}

TEST(BuildingView, ChoosingAFloorLoadsItsOfficeDirectlyTwoSecondsLater) {
    Play play;
    OpenView(play);
    const Building& building = play.Find("building").Get<Building>();
    const Ref<Floor> floor = building.GetFloor("Office1");
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->building.Get(), &building);
    // An unknown name gives an empty reference rather than some other floor.
    EXPECT_FALSE(building.GetFloor("Office9"));
    EXPECT_TRUE(floor->IsUnlocked());
    EXPECT_FALSE(building.GetFloor("Office2")->IsUnlocked());

    floor->GoToFloor();
    EXPECT_TRUE(floor->floorCamera->Self().IsActive());
    // At 1.9 seconds the view must still be there. The next check allows one more second, so the
    // load passes if it comes between about 1.9 and 2.9 seconds.
    play.Wait(1.9);
    EXPECT_EQ(Scenes::CurrentName(), kView);
    EXPECT_TRUE(play.RunUntil([] { return Scenes::CurrentName() == "Office1"; }, 1));
    play.Frames(2);
    EXPECT_EQ(Store::GetString("last_loaded_scene"), "Office1");
    EXPECT_FALSE(Store::Has("OfficeNum")) << "no travel key is written";
}

TEST(BuildingView, TheCameraComesDownSlowlyOnlyWhenTheViewWasNotReachedFromAnOffice) {
    // The stored name of the last loaded scene decides the case: "Office1" counts as coming from
    // an office, the view's own name does not. Each round has its own Play, so nothing stored
    // carries over.
    for (const bool fromOffice : {false, true}) {
        SCOPED_TRACE(fromOffice);
        Play play{{.store = {{"last_loaded_scene", fromOffice ? "Office1" : kView}}}};
        OpenView(play);
        const auto& controller = play.Find("controller").Get<MainSceneController>();
        EXPECT_EQ(controller.upCamera->Self().IsActive(), !fromOffice);
        EXPECT_EQ(controller.downCamera->Self().IsActive(), fromOffice);
        // By now the start delay has run out, so the lower camera is on in both cases; coming from
        // an office, it was on from the start.
        play.Wait(1.6);
        EXPECT_TRUE(controller.downCamera->Self().IsActive());
    }
}

} // namespace
} // namespace Quillmont
