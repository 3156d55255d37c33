#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "content/layout/OfficeLayout.h"
#include "content/layout/Surfaces.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPopups.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyRoomCast.h"
#include "game/joyroom/JoyRoomTutorial.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/skins/Skins.h"
#include "game/tutorial/Tutorial.h"
#include "packages/windows/WindowController.h"
#include "support/OnScreen.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum MissionID;

MissionCreator& Missions() {
    return *MissionCreator::Instance();
}

bool Reaches(Play& play, MissionID id, double seconds = 10) {
    return play.RunUntil([id] { return Missions().IsCurrent(id); }, seconds);
}

bool HasControl() {
    return CurrentOffice().player->canControllByUser;
}

Vec3 PlayerAt() {
    return CurrentOffice().player->Self().Position();
}

JoyRoomTutorial& Tutorial() {
    return *Simulation::GetModel<Office1Model>().joyroomTutorial;
}

bool Showing(WindowType kind) {
    return WindowController::IsDialogShowing(kind);
}

// Whatever they hold hangs from their arm and stays through the change.
TEST(JoyCast, TheWaiterAndTheMaidWearTheirRolesSkinAcrossARestartAndKeepWhatTheyHold) {
    struct Case {
        SkinType type;
        const char* id;
        const char* look;
        const char* held;
    };
    for (const Case& c : {Case{SkinType::Waiter, "waiterSkin1", "people/skins/waiter1", "waiter/figure/armRight/beer"},
                          Case{SkinType::Maide, "maidSkin2", "people/skins/maid2", "maid/figure/armRight/broom"}}) {
        SCOPED_TRACE(c.id);
        Play play;
        play.Wait(1);
        const auto look = [&] {
            const RoleSkin* skin = c.type == SkinType::Waiter ? static_cast<RoleSkin*>(Scenes::Find<WaiterSkin>().Get())
                                                              : Scenes::Find<MaideSkin>().Get();
            return skin->mesh->ModelKey();
        };
        const std::string own = look();
        EXPECT_NE(own, c.look);
        LockerRoomManager& lockers = *CurrentOffice().lockerRoomManager;
        lockers.ChangeSkin(c.type, *lockers.Find(c.type, c.id));
        play.Wait(0.6);
        EXPECT_EQ(look(), c.look);
        EXPECT_TRUE(play.Find(c.held).Parent());
        play.Restart();
        play.Wait(1);
        EXPECT_EQ(look(), c.look);
    }
}

TEST(JoyCast, TheManagerSitsAtTheBarForEightSecondsAndGetsUpBesideTheSeat) {
    Play play{{.owned = {"bar"}, .store = {{"CurrentBarListID", std::string("bar")}}}};
    play.Wait(1);
    const Vec3 seat = play.Find("barSeat").Position();
    Player& player = CurrentOffice().player->Self().Get<Player>();
    play.WalkTo(seat + Vec3{2, 0, 2});
    play.Wait(0.5);
    play.WalkTo(seat);
    play.Wait(0.5);
    EXPECT_FALSE(HasControl());
    EXPECT_LT(Distance(Flat(PlayerAt()), Flat(seat)), 0.01f);
    EXPECT_FALSE(player._paperHolder->Self().IsActive());
    EXPECT_FALSE(play.Find("barSeat/sign").IsActive());
    play.Wait(7);
    EXPECT_FALSE(HasControl());
    play.Wait(1);
    EXPECT_TRUE(HasControl());
    EXPECT_LT(Distance(PlayerAt(), Vec3{seat.x - 2, 0, seat.z}), 0.1f);
    EXPECT_TRUE(player._paperHolder->Self().IsActive());
    play.Wait(2);
    EXPECT_TRUE(HasControl()) << "standing beside the seat does not sit him down again";
    // The way out from behind the counter passes the seat, which lets him by; once he is out, it is free again.
    EXPECT_FALSE(play.Find("barSeat/sign").IsActive());
    play.WalkTo({-24, 0, -30});
    EXPECT_TRUE(HasControl()) << "he walks out past the seat";
    EXPECT_TRUE(play.Find("barSeat/sign").IsActive());
    play.WalkTo(seat);
    play.Wait(0.5);
    EXPECT_FALSE(HasControl()) << "the seat is free again";
}

// Crossing the room between its sale zones, its door, the bar game's spot and the ends of its runner, in either
// direction, the manager passes the seat by.
TEST(JoyCast, NoWayThroughTheRoomPassesTheBarSeat) {
    Play play{{.owned = {"bar", "joypack2", "joypack3", "joypack4"},
               .store = {{"CurrentBarListID", std::string("bar")},
                         {"CurrentArcadeListID", std::string("joypack2")},
                         {"CurrentDanceListID", std::string("joypack3")},
                         {"CurrentMassajListID", std::string("joypack4")}}}};
    play.Wait(1);
    ASSERT_TRUE(play.Find("barSeat").IsActiveInHierarchy());
    const OfficeLayout layout("office1");
    std::vector<Vec3> ends{layout.Room("joy").doors.at(0).position + Vec3{0, 0, -1},
                           layout.Zone("barGame", "play").center, Vec3{-24, 0, -29}, Vec3{-24, 0, -42}};
    for (const char* plot : {"bar", "arcade", "dance", "spa"}) ends.push_back(layout.Zone(plot, "unlock").center);
    for (const Vec3& from : ends) {
        for (const Vec3& to : ends) {
            if (from == to) continue;
            play.WalkTo(from);
            play.WalkTo(to);
            ASSERT_TRUE(HasControl()) << from.x << " " << from.z << " to " << to.x << " " << to.z;
        }
    }
}

// Whichever corner is on sale, the room's people stand off its floor zone, and the waiter's words leave room around
// its price.
TEST(LongJoyCast, NeitherTheRoomsPeopleNorTheWaitersWordsCoverThePriceOfTheCornerOnSale) {
    constexpr float kRoomAroundAPrice = 16; // Pixels at 540x960.
    constexpr std::array kPeople{"maid", "waiter", "masseuse"};
    const std::vector<std::vector<std::string>> owned{
        {}, {"bar"}, {"bar", "joypack2"}, {"bar", "joypack2", "joypack3"}};
    for (const std::vector<std::string>& packs : owned) {
        SCOPED_TRACE(packs.size());
        Play play{{.owned = packs,
                   .store = {{"CurrentBarListID", std::string("bar")},
                             {"CurrentArcadeListID", std::string("joypack2")},
                             {"CurrentDanceListID", std::string("joypack3")}}}};
        play.WalkTo({-24, 0, -35}); // The room's camera looks in.
        const Object& words = play.Find("waiter/speech");
        std::map<std::string, std::string> covered; // When first.
        std::array<Vec3, kPeople.size()> before{};
        bool spoke = false;
        for (int step = 1; step <= 300; ++step) {
            play.Wait(0.5);
            const Camera& camera = *Camera::Main();
            const std::optional<Engine::Area> said =
                words.IsActiveInHierarchy() ? UiSystem::ScreenRectOf(*words.FindChild("canvas")) : std::nullopt;
            spoke |= said.has_value();
            const std::string when = fmt::format("after {} s", step / 2);
            for (const auto& [name, square] : PricesOnOffer(camera)) {
                for (size_t who = 0; who < kPeople.size(); ++who) {
                    const Object& figure = play.Find(fmt::format("cast/{}", kPeople[who]));
                    // Walking over a square is no harm; standing on it is.
                    const bool stands = Distance(figure.Position(), before[who]) < 0.01f;
                    if (stands && figure.IsActiveInHierarchy() && Outline(camera, figure.Position()).Overlaps(square))
                        covered.emplace(fmt::format("the {} stands on {} at {:.1f}, {:.1f}", kPeople[who], name,
                                                    figure.Position().x, figure.Position().z),
                                        when);
                }
                const std::optional<Engine::Area> price =
                    UiSystem::ScreenRectOf(play.Find(fmt::format("{}/offer/graphic/view/canvas/tag", name)));
                if (said && price && said->Overlaps(price->Grown(kRoomAroundAPrice)))
                    covered.emplace("the waiter's words cover the price of " + name, when);
            }
            for (size_t who = 0; who < kPeople.size(); ++who)
                before[who] = play.Find(fmt::format("cast/{}", kPeople[who])).Position();
        }
        EXPECT_TRUE(spoke);
        EXPECT_THAT(covered, testing::IsEmpty());
    }
}

// From the repair corner a tall screen's hall camera sees the waiter at its foot: his words show only while neither
// the screen's edge nor the advert banner cuts them.
TEST(JoyCast, TheWaitersWordsShowOnlyWhereNeitherTheScreensEdgeNorTheBannerCutsThem) {
    Play play{{.mission = "UnlockBar", .settings = {{"size", "1080x2400"}}}};
    play.WalkTo({-27, 0, -14});
    const Object& banner = play.Find("advert/banner/strip");
    ASSERT_TRUE(play.RunUntil([&] { return banner.IsActiveInHierarchy(); }, 200)) << "the banner never came";
    const Object& words = *play.Find("waiter/speech").FindChild("canvas");
    const Engine::Area screen{{0, 0}, Vec2(Display::Size())};
    int held = 0;
    for (int step = 0; step < 240; ++step) {
        play.Wait(0.25);
        if (!words.IsActiveInHierarchy()) continue;
        const Engine::Area said = *UiSystem::ScreenRectOf(words);
        const bool cut = said.Within(screen) != said || said.Overlaps(*UiSystem::ScreenRectOf(banner));
        if (!cut) continue;
        ++held;
        const auto faded = words.Find<CanvasGroup>();
        EXPECT_TRUE(faded && faded->alpha < 0.5f) << "cut, yet shown, after " << step / 4 << " s";
    }
    EXPECT_GT(held, 0) << "he never spoke where his words would be cut";
}

// Until the bar is placed its plot holds a covered crate: neither the shelf of the bar's game nor the bar's seat
// stands behind it.
TEST(JoyCast, TheBarsShelfAndSeatStandOnlyOnceTheBarIsPlaced) {
    Play play;
    play.Wait(2);
    const Object& stage = play.Find("joyRoom/minigame/stage");
    EXPECT_FALSE(stage.IsActive());
    EXPECT_FALSE(play.Find("barSeat").IsActiveInHierarchy());
    Simulation::Schedule<PurchasedJoypackEvent>().inventoryItem =
        Simulation::GetModel<Office1Model>().joyRoomManager->bar;
    play.Wait(0.5);
    EXPECT_FALSE(stage.IsActive()) << "the bar is still being unveiled";
    play.Wait(1);
    EXPECT_TRUE(stage.IsActive());
    EXPECT_TRUE(play.Find("barSeat").IsActiveInHierarchy());
}

// With all four packs the room's own camera shows the room from wall to wall, and the buttons down the HUD's right
// side, the day's pill among them, cover none of it.
TEST(JoyCast, TheRoomsCameraShowsTheWholeRoomClearOfTheHudsRightButtons) {
    std::optional<float> belowOnTheFirst; // The share of the screen below the room, on the 9:16 screen.
    for (const char* size : {"540x960", "1080x2400"}) {
        SCOPED_TRACE(size);
        Play play{{.owned = {"bar", "joypack2", "joypack3", "joypack4"},
                   .store = {{"CurrentBarListID", std::string("bar")},
                             {"CurrentArcadeListID", std::string("joypack2")},
                             {"CurrentDanceListID", std::string("joypack3")},
                             {"CurrentMassajListID", std::string("joypack4")}},
                   .settings = {{"size", size}}}};
        play.WalkTo({-24, 0, -32});
        play.Wait(2.5); // The camera's blend.
        const Camera& camera = *Camera::Main();
        const Area plan = OfficeLayout("office1").Room("joy").area;
        const Vec2 inside = plan.size / 2.0f - Vec2(kWallThickness / 2); // To the walls' inner faces.
        const Engine::Area room{Vec2(plan.center.x, plan.center.z) - inside,
                                Vec2(plan.center.x, plan.center.z) + inside};
        const float wall = 1; // The room's low walls, and about the sofa's back.
        std::vector<Vec2> corners;
        for (const float x : {room.min.x, room.max.x}) {
            for (const float z : {room.min.y, room.max.y}) {
                for (const float y : {0.0f, wall}) corners.emplace_back(camera.WorldToScreen({x, y, z}));
            }
        }
        const Vec2 screen = Display::Size();
        for (const Vec2& corner : corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, screen.x);
        }
        // The right wall's nearest edge on the screen, at a height of the screen.
        const auto rightEdge = [&](float y) {
            const Vec2 back(camera.WorldToScreen({room.max.x, wall, room.max.y}));
            const Vec2 front(camera.WorldToScreen({room.max.x, 0, room.min.y}));
            const float share = std::clamp((y - back.y) / (front.y - back.y), 0.0f, 1.0f);
            return back.x + (front.x - back.x) * share;
        };
        int looked = 0;
        for (const Ref<RectTransform>& shown : play.Find("hud/buttons").FindAllInChildren<RectTransform>()) {
            const Object* item = &shown->Self();
            const std::optional<Engine::Area> rect = UiSystem::ScreenRectOf(*item);
            if (!rect || rect->Center().x < screen.x / 2 || rect->Size().x > screen.x / 2) continue;
            const Vec2 back(camera.WorldToScreen({room.max.x, wall, room.max.y}));
            const Vec2 front(camera.WorldToScreen({room.max.x, 0, room.min.y}));
            if (rect->max.y < back.y || rect->min.y > front.y) continue;
            ++looked;
            EXPECT_GT(rect->min.x, std::max(rightEdge(rect->min.y), rightEdge(rect->max.y))) << item->name;
        }
        // Four buttons stand beside the room on a 9:16 screen; a taller one shows it at its foot, below them all.
        if (!belowOnTheFirst) EXPECT_GE(looked, 3);
        // A taller screen sees more above and below the room: it sets the room at its foot, whole, with hardly any
        // of the road below it, where a 9:16 one leaves room for the joystick.
        float front = 0;
        for (const Vec2& corner : corners) front = std::max(front, corner.y);
        const float below = 1 - front / screen.y;
        if (belowOnTheFirst) {
            EXPECT_LE(below, *belowOnTheFirst + 0.01f);
            EXPECT_GT(below, 0.02f);
            EXPECT_LT(below, 0.1f);
        }
        belowOnTheFirst = belowOnTheFirst.value_or(below);
    }
}

// The visit zone's gauge, on the floor until the bar stands, shows the revenue against its goal behind a padlock, and
// once that is reached says so, whole and unlocked, in either language.
TEST(JoyCast, TheVisitZonesGaugeShowsTheRevenueOrThatItIsReachedWhole) {
    for (const char* language : {"English", "Persian"}) {
        for (const int revenue : {6'190, 12'345}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(revenue));
            Play play{
                {.mission = "UnlockBar", .store = {{"TotalRevenue", revenue}}, .settings = {{"language", language}}}};
            play.Wait(1);
            const auto shown = [&](const char* part) -> const Text& {
                return play.Find(std::string("joyVisit/locked/gauge/") + part).Get<Text>();
            };
            ASSERT_TRUE(shown("dash").Self().IsActiveInHierarchy());
            EXPECT_FALSE(shown("dash").Clipped()) << shown("dash").GetText();
            EXPECT_EQ(shown("current").Self().IsActive(), revenue < 11'000);
            EXPECT_EQ(shown("target").Self().IsActive(), revenue < 11'000);
            // Nothing is locked once the revenue is there: "Completed" stands without the padlock.
            EXPECT_EQ(play.Find("joyVisit/locked/gauge/lock").IsActiveInHierarchy(), revenue < 11'000);
            if (revenue < 11'000) EXPECT_FALSE(shown("current").Clipped());
        }
    }
}

// The gauge lies flat on the floor, not turned to the camera, which would sink its lower half, the lock and the bar,
// into the floor, clear of the room's door; and its bar shows how far the revenue has come.
TEST(JoyCast, TheVisitZonesGaugeLiesOnTheFloorWithItsBarFilledAsFarAsTheRevenue) {
    Play play{{.mission = "UnlockBar", .store = {{"TotalRevenue", 6'600}}}};
    play.Wait(1);
    const Object& gauge = play.Find("joyVisit/locked/gauge");
    for (const char* part : {"lock", "bar"}) {
        SCOPED_TRACE(part);
        const Object& shown = play.Find(std::string("joyVisit/locked/gauge/") + part);
        const Engine::Area area = shown.Get<RectTransform>().LocalArea();
        for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
            const Vec3 at = shown.ToWorld(Vec3(corner, 0));
            EXPECT_NEAR(at.y, gauge.Position().y, 0.01f) << "a corner stands off the floor";
            EXPECT_GT(at.y, 0);
        }
    }
    // Its right end stops a unit short of the glass door's post, which leans over it on the screen from the door.
    const Engine::Area whole = gauge.Get<RectTransform>().LocalArea();
    const float rightEnd = std::max(gauge.ToWorld(Vec3(whole.min, 0)).x, gauge.ToWorld(Vec3(whole.max, 0)).x);
    const DoorLayout door = OfficeLayout("office1").Room("joy").doors.at(0);
    EXPECT_LT(rightEnd, door.position.x - door.width / 2 - 1);
    const Image& fill = play.Find("joyVisit/locked/gauge/bar/fill").Get<Image>();
    const Color under = play.Find("joyVisit/locked/gauge/bar").Get<Image>().shape.face;
    const Color over = fill.shape.face;
    const float contrast = std::abs(over.r - under.r) + std::abs(over.g - under.g) + std::abs(over.b - under.b);
    EXPECT_GT(contrast, 0.5f) << "the bar's fill hardly shows on its track";
    EXPECT_NEAR(fill.Fill(), 0.6f, 0.001f);
}

// The spa's masseuse and the bar game's spot stand off every place where the room's guests stand.
TEST(JoyCast, NoGuestsPlaceIsCloseToTheMasseuseOrOnTheBarGamesSpotAndTheWaiterStopsClearOfTheSeat) {
    Play play{{.owned = {"bar", "joypack2", "joypack3", "joypack4"},
               .store = {{"CurrentBarListID", std::string("bar")},
                         {"CurrentArcadeListID", std::string("joypack2")},
                         {"CurrentDanceListID", std::string("joypack3")},
                         {"CurrentMassajListID", std::string("joypack4")}}}};
    play.Wait(1);
    const Vec3 masseuse = Flat(play.Find("cast/masseuse").Position());
    const Area spot = OfficeLayout("office1").Zone("barGame", "play");
    const auto points = Scenes::FindAll<JoyRoomPoint>();
    ASSERT_GT(points.size(), 30u);
    for (const Ref<JoyRoomPoint>& point : points) {
        const Vec3 at = Flat(point->Self().Position());
        EXPECT_GT(Distance(at, masseuse), 1.5f) << at.x << " " << at.z;
        // A guest's body is 0.5 across its middle.
        EXPECT_GT(Distance(at, spot.center), spot.size.x / 2 + 0.5f) << at.x << " " << at.z;
    }
    // Nor does the waiter stop where the manager sits down.
    const Vec3 seat = Flat(play.Find("barSeat").Position());
    for (const Ref<WaiterPoint>& place : Scenes::FindAll<WaiterPoint>())
        EXPECT_GT(Distance(Flat(place->Self().Position()), seat), 1.2f) << place->Self().name;
}

// The maid and the waiter start near the doorway; standing there at the start, they kept it open for nobody.
TEST(JoyCast, TheRoomsDoorStaysShutUntilSomeoneComesThrough) {
    Play play;
    const SlidingDoor& door = play.Find("joyRoom/slidingDoor/way").Get<SlidingDoor>();
    for (int second = 0; second < 10; ++second) {
        play.Wait(1);
        ASSERT_EQ(door.anim->GetInteger("Open"), 0) << "after " << second + 1 << " s";
    }
    play.WalkTo(door.Self().Position());
    EXPECT_EQ(door.anim->GetInteger("Open"), 1);
    EXPECT_EQ(door.firstPerson.Get(), &CurrentOffice().player->Self());
}

TEST(JoyCast, TheRoomsCameraLooksInWhileTheManagerIsInside) {
    Play play;
    const Object& look = play.Find("joyRoom/view/rig");
    play.WalkTo({-24, 0, -20});
    EXPECT_FALSE(look.IsActive());
    play.WalkTo({-24, 0, -30});
    EXPECT_TRUE(look.IsActive());
    play.WalkTo({-24, 0, -20});
    EXPECT_FALSE(look.IsActive());
}

// The pointer stays until the first visit, but the camera goes back to the manager: left on the pointer, it let him
// walk out of sight.
TEST(JoyCast, TheWayToTheRoomIsShownWhenTheStaffTireAndTheFramingEndsAfterFourSeconds) {
    const std::pair<const char*, void (*)()> ways[] = {
        {"the first tired staff", [] { Simulation::Schedule<FirstSleepModeEvent>(); }},
        {"the mood bar's call for the boss", [] { CurrentOffice().mainPanel->moodStatus->ShowBossOnBoardPop(); }},
    };
    for (const auto& [way, show] : ways) {
        SCOPED_TRACE(way);
        Play play;
        const Object& pointer = Tutorial().tutorialFlashPoint->Self();
        const Object& framing = Tutorial().tutorialFlashPoint->_cameraBlender->Self();
        EXPECT_FALSE(pointer.IsActiveInHierarchy());
        show();
        play.Wait(3.9);
        EXPECT_TRUE(pointer.IsActiveInHierarchy());
        EXPECT_TRUE(framing.IsActiveInHierarchy());
        play.Wait(0.2);
        EXPECT_TRUE(pointer.IsActiveInHierarchy());
        EXPECT_FALSE(framing.IsActiveInHierarchy());
    }
}

// Nothing in the game starts it; a row of the HUD's buttons shows that it leads the finger over them to the end.
TEST(JoyCast, TheButtonWalkThroughLeadsOverItsTargetsSkipsOneThatIsGoneAndEndsWithALookIntoTheRoom) {
    Play play;
    play.Wait(1);
    JoyRoomTutorial& tutorial = Tutorial();
    const MainPanel& hud = *CurrentOffice().mainPanel;
    tutorial.targetBtn = {hud.settingBtn->Get<Button>(), hud.shopBtn->Get<Button>(), nullptr,
                          hud.customBtn->Get<Button>()};
    Simulation::Schedule<JoyRoomPresentEvent>();
    play.Frames(2);
    EXPECT_TRUE(CurrentOffice()._DontShowInterstatial);
    EXPECT_FALSE(HasControl());
    EXPECT_TRUE(tutorial.blocker->IsActive());
    EXPECT_EQ(tutorial.hand->Parent().Get(), hud.settingBtn.Get());
    ASSERT_TRUE(tutorial.customBtnCopy);
    EXPECT_EQ(tutorial.customBtnCopy->Self().Parent().Get(), tutorial.parentCustomBtn.Get());

    tutorial.customBtnCopy->onClick();
    EXPECT_FALSE(tutorial.customBtnCopy->Self().IsActive());
    EXPECT_FALSE(tutorial.hand->IsActive());
    play.Wait(0.6);
    EXPECT_TRUE(tutorial.hand->IsActive());
    EXPECT_EQ(tutorial.hand->Parent().Get(), hud.shopBtn.Get());

    tutorial.NextStep();
    EXPECT_EQ(tutorial.hand->Parent().Get(), hud.shopBtn.Get()) << "the missing one is passed over";
    tutorial.NextStep();
    EXPECT_EQ(tutorial.hand->Parent().Get(), hud.customBtn.Get());
    EXPECT_TRUE(tutorial.blocker->IsActive());
    tutorial.NextStep();
    EXPECT_FALSE(tutorial.blocker->IsActive());
    EXPECT_FALSE(tutorial.hand->IsActive());
    EXPECT_FALSE(CurrentOffice()._DontShowInterstatial);
    EXPECT_TRUE(tutorial.joyCam->IsActive());
    play.Wait(3.1);
    EXPECT_FALSE(tutorial.joyCam->IsActive());
    EXPECT_EQ(play.TakeErrors(), 0);
}

TEST(JoyCast, TheBossWordOnTiredStaffWalksTheManagerToTheRoomOnlyTheFirstTime) {
    Play play;
    play.Wait(1);
    const Vec3 door = play.Find("bossRoom/playerTargets[3]").Position();
    Tutorial().ShowPointer(true);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        Tutorial().ShowPopup();
        play.Wait(1.5);
        ASSERT_TRUE(Showing(WindowType::BossOnboardPopUp));
        play.Tap("follow");
        play.Wait(1);
        EXPECT_FALSE(Showing(WindowType::BossOnboardPopUp));
        if (first) {
            EXPECT_FALSE(HasControl());
            ASSERT_TRUE(play.RunUntil([&] { return Distance(Flat(PlayerAt()), Flat(door)) < 1.5f; }, 20));
            play.Wait(0.5);
            EXPECT_TRUE(HasControl());
            EXPECT_EQ(Store::GetInt(BossOnBoardPopUp::kWalkedKey), 1);
            play.WalkTo({0, 0, 0});
        } else {
            EXPECT_TRUE(HasControl());
            play.Wait(2);
            EXPECT_LT(Distance(PlayerAt(), kZero), 1);
            EXPECT_FALSE(Tutorial().tutorialFlashPoint->Self().IsActive());
            EXPECT_FALSE(Tutorial().tutorialFlashPoint->_cameraBlender->Self().IsActive());
        }
    }
}

TEST(JoyCast, TheFirstWalkIntoTheRoomEndsTheMoodsIntroductionThreeSecondsAfterItSetsOff) {
    Play play{{.mission = "OnBoardMood"}};
    play.Wait(1);
    ASSERT_TRUE(Missions().IsCurrent(OnBoardMood));
    Simulation::Schedule<PlayerMoveTowardTargetEvent>().targetIndex = kJoyRoomInsideTarget;
    play.Wait(0.5 + 2.9);
    EXPECT_TRUE(Missions().IsCurrent(OnBoardMood));
    play.Wait(0.5);
    EXPECT_FALSE(Missions().IsCurrent(OnBoardMood));
    ASSERT_TRUE(play.RunUntil(HasControl, 20));
    EXPECT_LT(Distance(Flat(PlayerAt()), Flat(play.Find("bossRoom/playerTargets[4]").Position())), 1.5f);
}

TEST(JoyCast, TheBossLeadsThePlayerToTheJoyRoomAndThenGivesHisReward) {
    Play play{{.mission = "ComeBossJoyroom"}};
    ASSERT_TRUE(play.RunUntil([] { return Showing(WindowType::BossPopup); }, 20));
    EXPECT_TRUE(play.Sees(LocalizationManager::GetTranslatedText("BossJoyRoomNarration")));
    play.Wait(1);
    play.Tap("follow");
    const Vec3 door = play.Find("bossRoom/playerTargets").Position();
    ASSERT_TRUE(play.RunUntil([&] { return Distance(Flat(PlayerAt()), Flat(door)) < 1.5f; }, 20));
    EXPECT_TRUE(
        play.RunUntil([&] { return play.Sees(LocalizationManager::GetTranslatedText("BossJoyRoomLine")); }, 10));
    ASSERT_TRUE(Reaches(play, GetJoyroomReward, 10));
    EXPECT_TRUE(HasControl());
    ASSERT_TRUE(play.RunUntil([] { return Showing(WindowType::BossRewardPopup); }, 3));
    const int cash = play.Cash(), gems = play.Gems();
    play.Wait(1);
    play.Tap("claim");
    ASSERT_TRUE(Reaches(play, UnlockBar, 10));
    EXPECT_EQ(play.Cash(), cash + 500);
    EXPECT_EQ(play.Gems(), gems + 3);
}

// At each moment the boss's visit is played again; a kill at a moment of the claim pays the reward once.
TEST(JoyCast, ARestartAtEitherOfTheBossMissionsPlaysItAgainAndAKillPaysTheRewardOnce) {
    for (const auto& [restartAt, killAt] : {std::pair{1.0, 0.05}, {6.0, 1.2}, {14.0, 2.6}}) {
        SCOPED_TRACE(restartAt);
        Play play{{.mission = "ComeBossJoyroom"}};
        play.Wait(restartAt);
        play.Restart();
        ASSERT_TRUE(play.RunUntil([] { return Showing(WindowType::BossPopup); }, 20));
        play.Wait(1);
        play.Tap("follow");
        ASSERT_TRUE(Reaches(play, GetJoyroomReward, 30));
        play.Restart();
        ASSERT_TRUE(play.RunUntil([] { return Showing(WindowType::BossRewardPopup); }, 5));
        const int cash = play.Cash(), gems = play.Gems();
        play.Wait(1);
        play.Tap("claim");
        play.Wait(killAt);
        play.KillAndRestart();
        ASSERT_TRUE(Reaches(play, UnlockBar, 10));
        EXPECT_EQ(play.Cash(), cash + 500);
        EXPECT_EQ(play.Gems(), gems + 3);
        play.Restart();
        play.Wait(2);
        EXPECT_EQ(play.Cash(), cash + 500);
        EXPECT_FALSE(Showing(WindowType::BossRewardPopup));
    }
}

TEST(JoyCast, APlayerWhoOwnsTheBarPassesTheBossesJoyRoomMissions) {
    Play play{{.owned = {"bar"}, .mission = "ComeBossJoyroom"}};
    ASSERT_TRUE(Reaches(play, UnlockBar, 5));
    EXPECT_FALSE(Showing(WindowType::BossPopup));
}

} // namespace
} // namespace Quillmont
