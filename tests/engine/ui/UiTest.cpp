/*
 * Drives the user interface as a player would, by feeding finger positions and running frames, and
 * then reads back clicks, pixel rectangles or the drawn picture. The buttons write their names
 * into one shared string, which Tap hands over and empties. Later tests cover markers at the
 * screen's edge, which need a camera and time to settle, then tweens, video and the order of
 * drawing. The test of damaged videos builds a runtime of its own, since it needs its own asset
 * folder.
 */
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

// The middle of a screen of 540 x 960, where an item placed by size alone comes to stand.
constexpr Vec2 kMiddle{270, 480};

class UiTest : public testing::Test {
protected:
    Object& Screen(int order = 0) {
        return runtime.Spawn([order](Object& root) { AddScreenCanvas(root, order); });
    }
    Button& AddButton(UiParent parent, const std::string& name, const Place& place = Place::Sized(100, 100)) {
        auto& button = AddShape(parent, name, place, {}).Self().Add<Button>();
        // Adds to the string rather than replacing it, so a tap that reached two buttons, or one
        // twice, would show. The name is captured by value because the listener outlives this
        // call.
        button.onClickAuthored.Add(button, [this, name] { clicks += name; });
        return button;
    }
    void Finger(Vec2 pixel, bool held) {
        // Feeding only records the pointer; the frame after it lets the interface act on it.
        Input::FeedPointer(pixel, held);
        runtime.Frames();
    }
    /// The names of the buttons that a tap there clicks.
    std::string Tap(Vec2 pixel = kMiddle) {
        // Press and release fall in separate frames, so the button is really held in between.
        Finger(pixel, true);
        Finger(pixel, false);
        return std::exchange(clicks, "");
    }
    /// Looks down at the floor.
    Camera& FloorCamera() {
        return runtime.Spawn([](Object& root) {
                          root.SetPosition({0, 10, -10}).LookAt(kZero).Add<Camera>();
                      })
            .Get<Camera>();
    }
    /// For a point behind the floor camera: it shows in the middle of the bottom edge.
    EdgeMarker& MarkerBehind() {
        auto& marker = runtime.Spawn([](Object& root) { root.SetPosition({0, 0, -100}); }).Add<EdgeMarker>();
        // Builds nothing, so the marker has no size and its rectangle is just the point where it
        // stands.
        marker.buildMarker = [](Object&) {};
        return marker;
    }
    static Vec4 Pixels(UiParent item) {
        // Throws if the item has no place on the screen, which ends the test instead of comparing
        // nonsense.
        const Area area = UiSystem::ScreenRectOf(*item).value();
        return glm::round(Vec4(area.min, area.Size()));
    }

    TestRuntime runtime;
    std::string clicks;
};

TEST_F(UiTest, KeepsAnchoredItemsInPlaceOnAnyScreen) {
    Object& screen = Screen();
    const auto& corner = AddRect(screen, "corner", Place::BottomRight(10, 20, 100, 50));
    const auto& band = AddRect(screen, "band", Place::TopBand(0, 40, 10));
    // One factor scales everything, the smaller of width / 540 and height / 960: 2 on the second
    // screen and 0.5 on the third. On the second the corner's left edge is 1080 - 2 * (10 + 100) =
    // 860.
    const std::tuple<glm::ivec2, Vec4, Vec4> cases[]{
        {{540, 960}, {430, 890, 100, 50}, {10, 0, 520, 40}},
        {{1080, 2400}, {860, 2260, 200, 100}, {20, 0, 1040, 80}},
        {{960, 480}, {905, 445, 50, 25}, {5, 0, 950, 20}},
    };
    for (const auto& [size, cornerPixels, bandPixels] : cases) {
        Display::Resize(size);
        EXPECT_EQ(Pixels(corner), cornerPixels);
        EXPECT_EQ(Pixels(band), bandPixels);
    }
}

TEST_F(UiTest, RowsFollowTheirChildrenAndTheLanguageUntilSwitchedOff) {
    auto& row = AddRow(Screen(), "row", Place::TopLeft(0, 0, 300, 50), {.spacing = 10, .alignment{0, 1}});
    row.Rect().SetMirroring(Mirroring::WithLanguage);
    Object& first = AddRect(row, "first", Place::Sized(40, 50)).Self();
    Object& second = AddRect(row, "second", Place::Sized(60, 50)).Self();
    // The first child's 40 and the spacing of 10.
    EXPECT_EQ(Pixels(second).x, 50);
    second.SetSiblingIndex(0);
    // Now the second child leads, so the first starts at 60 + 10.
    EXPECT_EQ(Pixels(first).x, 70);
    second.Hide();
    // A hidden child takes neither width nor spacing.
    EXPECT_EQ(Pixels(first).x, 0);
    UiSystem::SetRightToLeft(true);
    // Mirrored, the first child ends at the row's right edge: 300 - 40.
    EXPECT_EQ(Pixels(first).x, 260);

    second.Show();
    // Switched off, the row leaves its children where they are. Mirrored behind the second child,
    // the first stands at 300 - 60 - 10 - 40 = 190 and stays there when that child is hidden.
    row.SetEnabled(false);
    second.Hide();
    EXPECT_EQ(Pixels(first).x, 190);
}

TEST_F(UiTest, TheFrontmostGraphicTakesATap) {
    // Created before the screen that lies behind it, so the order number has to decide and not the
    // age.
    Object& window = Screen(2);
    AddButton(Screen(1), "behind");
    Button& front = AddButton(window, "front");
    // Covers the button but is its child without a button of its own, so a tap on it counts for
    // the button.
    AddShape(front, "ornament", Place::Fill(), {});
    EXPECT_EQ(Tap(), "front");
    // A button that cannot be used still takes the tap and does not let it through to the one
    // behind.
    front.interactable = false;
    EXPECT_EQ(Tap(), "");
    front.interactable = true;
    // Shrunk to nothing, it no longer covers the spot.
    front.Self().SetLocalScale(0);
    EXPECT_EQ(Tap(), "behind");
    front.Self().SetLocalScale(1);

    // A plain shape on a higher screen swallows the tap though there is nothing on it to click.
    AddShape(Screen(5), "overlay", Place::Fill(), {});
    EXPECT_EQ(Tap(), "");
    // A canvas of its own lifts the button from order 2 to 12, above the overlay at 5.
    auto& lift = front.Self().Add<Canvas>(CanvasSpace::Screen, 12);
    // Taps must still arrive while the runtime is suspended.
    Runtime::Current().SetSuspended(true);
    EXPECT_EQ(Tap(), "front");
    // Without the override the button falls back to its screen's order, beneath the overlay.
    lift.overrideSorting = false;
    EXPECT_EQ(Tap(), "");
}

TEST_F(UiTest, AClickCallsTheListenersOfThatMomentAuthoredFirst) {
    Button& button = AddButton(Screen(), "authored ");
    button.onClick.Add(button, [&] { clicks += "old"; });
    // Replaces the listeners in the middle of a click. "old" still runs in that click, and "new"
    // waits for the next. The authored listeners survive the removal, so the second click begins
    // with "authored " again.
    button.onClickAuthored.Add(button, [&] {
        button.RemoveAllListeners();
        button.onClick.Add(button, [&] { clicks += "new"; });
    });
    EXPECT_EQ(Tap(), "authored old");
    EXPECT_EQ(Tap(), "authored new");

    Finger(kMiddle, true);
    // Let go off the button, which must not count as a click.
    Finger({10, 10}, false);
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, APauseLiftsTheFingerWithoutAClick) {
    const Button& button = AddButton(Screen(), "button");
    Finger(kMiddle, true);
    ASSERT_TRUE(button.IsPressed());
    // The finger is never fed as lifted: the pause itself must release it, without the click that
    // a normal release would bring.
    Runtime::Current().Pause();
    Runtime::Current().Resume();
    runtime.Frames();
    EXPECT_FALSE(button.IsPressed() || Input::PointerHeld());
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Tap(), "button");
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
    auto& list = AddScrollView(Screen(), "list", Place::Top(0, 100, 200, 200));
    // Four buttons of 100 make a content of 400 in a view of 200, so the list can scroll by 200.
    for (const char* name : {"a", "b", "c", "d"}) AddButton(list.content, name);
    EXPECT_EQ(Tap({270, 250}), "b");
    // The third button would lie here, but the view ends at y = 300.
    EXPECT_EQ(Tap({270, 350}), "") << "cut off by the view";

    // Drags from 290 up to 10, which is 280 and so past the end at 200. After the release the list
    // must settle back to exactly that end.
    for (float y = 290; y > 0; y -= 20) Finger({270, y}, true);
    Finger({270, 10}, false);
    runtime.Wait(2);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(list.Offset(), 200, 0.01f);
    // Brings the second button to the top of the view at y = 100, so that y = 110 hits it.
    list.ScrollTo(list.content->Self().Child(1));
    EXPECT_EQ(Tap({270, 110}), "b");
}

TEST_F(UiTest, TheJoystickGetsWhatButtonsInTheWorldAndOnScreenLeave) {
    // Fills the whole screen on the lowest order, so it would take each touch that nothing else
    // claims.
    auto& stick = AddImage(Screen(-1), "stick", Place::Fill()).Self().Add<Joystick>();
    runtime.Spawn([this](Object& root) {
        root.AddChild("camera", {0, 10, -10}).LookAt(kZero).Add<Camera>();
        AddButton(AddWorldCanvas(root, "sign", kZero, {100, 100}, CanvasSpace::Floor), "sign");
    });
    // The sign lies on the floor at the point the camera looks at, and it gets the tap ahead of
    // the joystick on the screen.
    EXPECT_EQ(Tap(), "sign");
    // The joystick alone does not make a spot count as blocked.
    EXPECT_FALSE(UiSystem::Blocks({100, 800}));

    Finger({100, 800}, true);
    Finger({100, 500}, true);
    // Screen pixels count downwards but the stick's direction counts upwards, so a drag from 800
    // to 500 is (0, 1). Its length stops at 1 however far the finger goes.
    EXPECT_NEAR(glm::distance(stick.Direction(), Vec2(0, 1)), 0, 1e-4);
    // Hiding lets go of the stick while the finger is still down, and showing it again must not
    // pick up the old drag.
    stick.Self().Hide();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    stick.Self().Show();
    Finger({100, 400}, false);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(UiTest, AFieldEditsWholeCharactersAndEndsOnATouchElsewhere) {
    auto& field = AddShape(Screen(), "field", Place::Sized(200, 50), {}).Self().Add<TextField>();
    field.characterLimit = 3;
    std::vector<std::string> ended;
    field.onEndEdit.Add(field, [&](const std::string& text) { ended.push_back(text); });
    // The read-only round comes first and must leave no edit behind, so only the second round adds
    // an entry to "ended".
    for (const bool readOnly : {true, false}) {
        field.readOnly = readOnly;
        Tap();
        // Six characters meet a limit of three, which leaves the first three; the erase then takes
        // one whole character, not one byte, and "aم" remains.
        Input::FeedText({TextEdit::Insert, "aمیزها"});
        Input::FeedText({TextEdit::Erase});
        runtime.Frames(2);
        Tap({10, 10});
    }
    EXPECT_EQ(ended, std::vector<std::string>{"aم"});
    EXPECT_FALSE(Input::TextEntry());

    // Zero means no limit.
    field.characterLimit = 0;
    // Mixes in a mark that turns the writing direction, control characters, a line separator, a
    // stray byte and a line break. All of them are dropped.
    field.SetText("\u202Ea\x7F\xC2\x85\u2028b\xFF\n");
    EXPECT_EQ(field.GetText(), "ab") << "only what can be read is kept";
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddImage(Screen(), "slider", Place::Sized(200, 50)).Self().Add<Slider>();
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    // The slider spans 170 to 370, so 312 is 0.71 of the way, or 7.1, which rounds to 7.
    Finger({312, 480}, true);
    EXPECT_EQ(slider.Value(), 7);
    // The finger has left the slider and is past its right end. It still steers it because it was
    // pressed there, and the value stops at the top of the range.
    Finger({530, 100}, true);
    EXPECT_EQ(slider.Value(), 10);
    // An empty range pulls the value to its only number and must not divide by its width of 0.
    slider.SetRange(0, 0);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiTest, AnEdgeMarkerPointsAtItsTargetOnlyWhileThatIsOutOfView) {
    runtime.Spawn([](Object& root) { root.SetPosition({0, 10, -10}).LookAt(kZero).Add<Camera>(); });
    auto& marker = runtime.Spawn([](Object&) {}).Add<EdgeMarker>();
    marker.buildMarker = [](Object&) {};
    // The target stands at the origin, which the camera looks at, so no marker is built.
    runtime.Frames();
    EXPECT_FALSE(marker.Marker());
    marker.Self().SetPosition({0, 0, -100});
    runtime.Frames();
    // The point is 110 above the bottom edge of 960 and has no size because the marker is built
    // empty.
    EXPECT_EQ(Pixels(marker.Marker()), Vec4(270, 850, 0, 0)) << "behind the camera is below the screen";
    marker.SetEnabled(false);
    EXPECT_FALSE(marker.Marker());
}

TEST_F(UiTest, EdgeMarkersMoveAsideForObstaclesAndEachOtherAndComeBack) {
    runtime.Spawn([](Object& root) { root.SetPosition({0, 10, -10}).LookAt(kZero).Add<Camera>(); });
    // Covers x from 250 to 330 and y from 820 to 880, right over the markers' usual spot at 270,
    // 850.
    Object& obstacle = AddRect(Screen(), "obstacle", Place::Bottom(20, 80, 80, 60)).Self();
    obstacle.Add<MarkerObstacle>();
    std::array<Ref<EdgeMarker>, 2> markers;
    for (auto& marker : markers) {
        marker = runtime.Spawn([](Object& root) { root.SetPosition({0, 0, -100}); }).Add<EdgeMarker>();
        marker->buildMarker = [](Object&) {};
    }
    const auto xOf = [&](size_t index) { return Pixels(markers[index]->Marker()).x; };
    runtime.Frames(2);
    // The 33 used with it below is half the width of a marker's room.
    constexpr float kClear = 6; // Between the obstacle and the rim of a marker's room.
    // From 270 the way out is shorter to the left: 250 - 6 - 33 = 211 against 369 on the right.
    // The second marker finds the left side taken and goes right.
    EXPECT_NEAR(xOf(0), 250 - kClear - 33, 4) << "on the nearer side";
    EXPECT_NEAR(xOf(1), 330 + kClear + 33, 4);

    obstacle.Hide();
    runtime.Wait(1);
    // The first marker gets the usual spot back. The second keeps a full room of 66 away until the
    // first one is gone.
    EXPECT_NEAR(xOf(0), 270, 1);
    EXPECT_NEAR(std::abs(xOf(1) - xOf(0)), 2 * 33, 8);
    markers[0]->Self().Destroy();
    runtime.Wait(1);
    EXPECT_NEAR(xOf(1), 270, 1);
}

TEST_F(UiTest, EdgeMarkersKeepOffABoxInTheWorldUnlessThatTakesThemFarAside) {
    Camera& camera = runtime.Spawn([](Object& root) {
                                root.SetPosition({0, 10, -10}).LookAt(kZero).Add<Camera>();
                            })
                         .Get<Camera>();
    auto& marker = runtime.Spawn([](Object& root) { root.SetPosition({0, 0, -100}); }).Add<EdgeMarker>();
    marker.buildMarker = [](Object&) {};
    runtime.Frames();
    const Ray ray = camera.ScreenRay(Vec2(Pixels(marker.Marker())));
    // Solves origin.y + t * direction.y = 0 for the point on the floor. The camera looks down, so
    // direction.y is negative and t comes out positive.
    const Vec3 underTheMarker = ray.At(-ray.origin.y / ray.direction.y);
    const struct {
        float width;
        bool movesAside;
    } cases[]{{1, true}, {40, false}};
    for (const auto& [width, movesAside] : cases) {
        Object& station = runtime.Spawn([&](Object& root) { root.SetPosition(underTheMarker); });
        // The wide one also stands as tall as the screen, so that no slide along the edge clears it.
        station.Add<MarkerObstacle>().box = Bounds::Around({0, width / 2, 0}, {width, width, 1});
        runtime.Wait(1);
        const float x = Pixels(marker.Marker()).x;
        if (movesAside) {
            // More than half a marker's room aside, since the box stands around the very spot.
            EXPECT_GT(std::abs(x - 270), 33) << width;
            EXPECT_LT(std::abs(x - 270), 150) << width;
        } else {
            EXPECT_NEAR(x, 270, 1) << width;
        }
        station.Destroy();
        // Lets the marker come back, which is checked here and also gives the next case the same
        // start.
        runtime.Wait(1);
        EXPECT_NEAR(Pixels(marker.Marker()).x, 270, 1) << width;
    }
}

/// Where the floor lies under that pixel.
Vec3 FloorUnder(const Camera& camera, Vec2 pixel) {
    // Needs a ray that is not level, as it divides by the ray's slope towards the floor.
    const Ray ray = camera.ScreenRay(pixel);
    return ray.At(-ray.origin.y / ray.direction.y);
}

TEST_F(UiTest, AnEdgeMarkerSlidesRoundTheCornerOffABoxThatFillsItsEdge) {
    const Camera& camera = FloorCamera();
    const EdgeMarker& marker = MarkerBehind();
    // Over the bottom edge and the lower part of both sides.
    const Vec3 corners[]{FloorUnder(camera, {0, 720}), FloorUnder(camera, {540, 959})};
    Object& row = runtime.Spawn([](Object&) {});
    // The corners are sorted for each axis, because the pixel lower on the screen lies nearer on
    // the floor and a box needs its smaller values first. The bit of height keeps it from being
    // flat.
    row.Add<MarkerObstacle>().box = {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1]) + kUp * 0.1f};
    runtime.Wait(1);
    const Vec4 spot = Pixels(marker.Marker());
    // Clear of the box's upper edge by half a marker's room.
    EXPECT_LT(spot.y, 720 - 33);
    EXPECT_GT(spot.y, 480) << "on the lower half of a side";
    // Sides are kept at a distance of 50: x is 50 on the left or 540 - 50 on the right.
    EXPECT_TRUE(spot.x == 50 || spot.x == 490) << spot.x;
}

TEST_F(UiTest, AnEdgeMarkerKeepsOffEachPieceOfALineButNotOffWhatItsCornersEnclose) {
    const Camera& camera = FloorCamera();
    const EdgeMarker& marker = MarkerBehind();
    const struct {
        std::vector<Vec2> corners;
        // The first line runs straight through the marker's spot at 270, 850. The second follows
        // the left and bottom sides; a box around its corners would hold the marker, but neither
        // piece comes near it.
        bool movesAside;
    } cases[]{{{{120, 700}, {420, 1000}}, true}, {{{30, 500}, {30, 955}, {510, 955}}, false}};
    for (const auto& [corners, movesAside] : cases) {
        Object& path = runtime.Spawn([](Object&) {});
        auto& line = path.Add<LineRenderer>();
        for (const Vec2& corner : corners) line.points.push_back(FloorUnder(camera, corner));
        // Given no box of its own, the obstacle takes its shape from the line on the same object.
        path.Add<MarkerObstacle>();
        runtime.Wait(1);
        const float aside = glm::distance(Vec2(Pixels(marker.Marker())), Vec2(270, 850));
        if (movesAside) {
            EXPECT_GT(aside, 33);
            EXPECT_LT(aside, 120);
        } else {
            EXPECT_LT(aside, 1);
        }
        path.Destroy();
        // Time for the marker to return before the next line is laid.
        runtime.Wait(1);
    }
}

TEST_F(UiTest, TypedTextCountsCharactersNotBytesOrTags) {
    Text& label = AddText(Screen(), "label", Place::Fill(), "", {});
    UiTween::Type(label, "<color=#FF0000>سلام</color>", 1);
    runtime.Wait(0.6);
    // Four letters in one second: after 0.6 that is 2.4, shown as 2. Counting bytes or the tags
    // would give more.
    EXPECT_EQ(label.shownCharacters, 2u);
    runtime.Wait(0.5);
    EXPECT_EQ(label.shownCharacters, 4u);
    label.SetText("a longer text");
    // New text drops the typing limit, so it is shown whole.
    EXPECT_FALSE(label.shownCharacters);
}

TEST_F(UiTest, TweensFillFadeTintAndMoveSideBySide) {
    Image& image = AddShape(Screen(), "image", Place::Sized(100, 100), {});
    auto& group = image.Self().Add<CanvasGroup>();
    UiTween::Fill(image, 0, 1).Ease(Ease::Linear);
    UiTween::Fade(group, 0.5f, 1).Ease(Ease::Linear);
    UiTween::Tint(image, Color::Hex(0xFF0000), 1).Ease(Ease::Linear);
    UiTween::AnchoredMoveX(image.Rect(), 100, 1).Ease(Ease::Linear);
    UiTween::AnchoredMoveY(image.Rect(), -40, 0.5f);
    runtime.Wait(0.5);
    EXPECT_NEAR(image.Fill(), 0.5f, 1e-3f);
    // Halfway from 1 to 0.5.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-3f);
    EXPECT_NEAR(image.color.g, 0.5f, 1e-3f);
    // The square starts at 220, 430. Half of the 100 to the right gives 270. The move of -40 has
    // half the time and is finished, and as anchored heights count upwards it adds 40 pixels
    // downwards.
    EXPECT_EQ(Pixels(image), Vec4(270, 470, 100, 100));

    runtime.Wait(0.5);
    // Fades the image's own alpha; the tint must keep its red.
    UiTween::Fade(image, 0, 0.5f);
    UiTween::AnchoredMove(image.Rect(), {0, 0}, 0.5f);
    runtime.Wait(0.5);
    EXPECT_EQ(Vec4(image.color.r, image.color.g, image.color.b, image.color.a), Vec4(1, 0, 0, 0));
    EXPECT_EQ(image.Rect().AnchoredPosition(), Vec2(0));
}

TEST_F(UiTest, AVideoKeepsItsLastPictureUnlessItLoops) {
    VideoView& view = AddVideoView(Screen(), "video", Place::Sized(200, 120), "intro");
    const auto pictureAfter = [this](double seconds) {
        runtime.Wait(seconds);
        // The capture reads what was drawn last, so a new picture has to be drawn after the wait.
        Runtime::Current().Draw();
        return Display::Capture().rgba;
    };
    view.Play();
    const auto first = pictureAfter(0);
    const auto last = pictureAfter(60);
    EXPECT_TRUE(last != first);
    // At its end the video stands still.
    EXPECT_TRUE(pictureAfter(1) == last);
    // Switched on after the end, looping starts the video over from its first picture.
    view.loops = true;
    EXPECT_TRUE(pictureAfter(0) == first);
    EXPECT_TRUE(pictureAfter(1) != first);
}

TEST(Video, ADamagedOneIsReportedOnceAndShowsNothing) {
    const std::string fixture = ProgramFolder() + "/../fixtures/red_then_blue.ogv";
    std::ifstream wholeFile(fixture, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(wholeFile), {}};
    // Guards the byte offsets used below.
    ASSERT_GT(whole.size(), 3400u);
    std::string flipped = whole;
    // Pages of an Ogg file carry a checksum, so a single changed byte is enough to make this one
    // invalid.
    flipped[3400] ^= 0x55; // Inside the first picture's page.
    const std::pair<std::string, std::string> videos[] = {
        {"whole", whole}, {"headersOnly", whole.substr(0, 3362)}, {"flipped", flipped}, {"empty", ""}};

    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() + "/videos");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the runtime opens them.
    for (const auto& [name, bytes] : videos) std::ofstream(assets.Path() + "/videos/" + name + ".ogv") << bytes;
    const std::string program = ProgramFolder();
    // The usual asset folders stay in the list, as the runtime needs more than the videos.
    TestRuntime runtime({.assetFolders = {assets.Path(), program + "/../assets", program + "/../generated"}});
    Object& screen = runtime.Spawn([](Object& root) { AddScreenCanvas(root, 0); });
    for (const auto& [name, bytes] : videos) {
        VideoView& view = AddVideoView(screen, name, Place::Sized(200, 120), name);
        // Looping and played twice, a damaged video meets its fault again and again, which is what
        // puts reporting it only once to the test.
        view.loops = true;
        for (int shown = 0; shown < 2; ++shown) {
            view.Play();
            for (int second = 0; second < 3; ++second) {
                runtime.Wait(1);
                Runtime::Current().Draw();
            }
        }
    }
    // One for each of the three damaged videos and none for the whole one.
    EXPECT_EQ(Log::NoticeCount(), 3);
}

TEST_F(UiTest, DrawsInTreeOrderInFewCalls) {
    Object& screen = Screen();
    for (int i = 0; i < 8; ++i) {
        const auto& card =
            AddShape(screen, "card", Place::Top(0, float(100 * i), 200, 90), {.face = Color::Hex(0xFF0000)});
        AddText(card, "label", Place::Fill(), "MMMM", {.size = 40});
    }
    Image& cover = AddShape(screen, "cover", Place::Top(0, 0, 200, 90), {.face = Color::Hex(0x0000FF)});
    // Half filled, the cover hides x from 170 to 270 of the first card and leaves the right half
    // open.
    cover.SetFill(0.5f);
    Runtime::Current().Draw();
    const Bitmap picture = Display::Capture();
    const auto whitePixels = [&](int fromX, int toX) {
        int count = 0;
        // Counts along row 45, through the middle of the first card. The offset of 1 picks green,
        // which the red cards and the blue cover lack but the label's letters have.
        for (int x = fromX; x < toX; ++x) count += picture.rgba[size_t(45 * picture.size.x + x) * 4 + 1] > 200;
        return count;
    };
    // The cover comes last in the tree, so the letters beneath it must be gone.
    EXPECT_EQ(whitePixels(175, 268), 0);
    EXPECT_GT(whitePixels(272, 365), 10);
    // Seventeen items in three calls. The cards are 90 high and 100 apart, so they can be drawn
    // together without changing the picture, but the cover has to follow the label it hides.
    EXPECT_EQ(UiSystem::DrawCalls(), 3);
}

} // namespace
} // namespace Engine
