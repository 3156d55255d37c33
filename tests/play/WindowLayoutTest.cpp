// Opens every registered window, and checks what a player would complain about.
#include <gmock/gmock.h>

#include "content/windows/Kit.h"
#include "content/windows/WindowRegistry.h"
#include "engine/platform/Display.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "play/Gallery.h"
#include "support/Ink.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// In layout units, like the finger reach below. Both are multiplied by UiSystem::Scale() before
// they are compared with screen pixels.
constexpr float kBannerHeight = 60;
constexpr float kFingerReach = 22; ///< Just inside a target of 48.

using Faults = std::vector<std::string>;

// Compares the visible part with the full rectangle. A difference of up to 1 pixel counts as
// rounding, not as a cut.
bool IsCut(const VisibleItem& item) {
    return glm::distance(item.rect.Size(), UiSystem::ScreenRectOf(*item.object)->Size()) > 1;
}

// Probes the centre and a point 22 units to each side. Each must hit the button's own control or
// one inside it, so a button 40 units wide fails at the sides even when nothing covers it.
bool TakesAFinger(const VisibleItem& item) {
    const float reach = kFingerReach * UiSystem::Scale();
    return std::ranges::all_of(std::array<Vec2, 5>{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, [&](Vec2 side) {
        const Ref<Control> taker = UiSystem::ControlAt(item.rect.Center() + side * reach);
        return taker && taker->Self().IsInside(*item.object);
    });
}

void CheckButton(const VisibleItem& item, const Area& freeArea, Faults& faults) {
    // A button as tall as the free area is taken for the backdrop behind a window. The window
    // covers its middle by design, so the finger test would wrongly fail it.
    const bool isBackdrop = item.rect.Size().y >= freeArea.Size().y;
    // A button cut by the edge of a list can be scrolled into view, so it is no fault.
    const bool isScrolledAway = IsCut(item) && item.object->FindInParents<ScrollView>();
    if (isBackdrop || isScrolledAway) return;
    // The far corner is the one that can reach into the banner's strip at the bottom. A button
    // that sticks out past another edge of the screen shows up as cut.
    if (IsCut(item) || !freeArea.Contains(item.rect.max)) faults.push_back("out of bounds: " + item.object->Path());
    if (!TakesAFinger(item)) faults.push_back("covered or too small: " + item.object->Path());
}

/// A row that is pinned over a list has a solid face of its own, which hides the rows that scroll beneath it.
bool IsPinnedOver(const Object& upper, const Object& lower) {
    if (!lower.FindInParents<ScrollView>() || upper.FindInParents<ScrollView>()) return false;
    const Ref<Image> face = upper.FindInParents<Image>();
    // The face must be fully opaque and must not contain the lower text. A face that contains it
    // is a common background, which hides nothing.
    return face && face->shape.face.a * face->color.a == 1 && !lower.IsInside(face->Self());
}

Faults FaultsOf(const std::vector<VisibleItem>& items) {
    // At a scale of 1 on a screen of 540 by 960, the free area ends at 900.
    const Area freeArea{{0, 0}, Vec2(Display::Size()) - Vec2{0, kBannerHeight * UiSystem::Scale()}};
    Faults faults;
    std::vector<std::pair<Area, Ref<Object>>> inks;
    for (const VisibleItem& item : items) {
        if (item.button) CheckButton(item, freeArea, faults);
        if (item.text.empty()) continue;
        const std::string path = item.object->Path();
        // Uses the drawn glyphs, not the text's box, since boxes may overlap harmlessly where
        // their letters do not. Parts outside the visible rectangle are left out.
        const Area ink = InkOf(item.object->Get<Text>()).Within(item.rect);
        if (item.clipped) faults.push_back("does not fit: " + path);
        if (!ink.Empty() && !freeArea.Contains(ink.max)) faults.push_back("under the banner: " + path);
        for (const auto& [otherInk, other] : inks) {
            // The later item is taken as the upper one, so this depends on the order in which the
            // items are listed.
            if (!ink.Overlaps(otherInk) || IsPinnedOver(*item.object, *other)) continue;
            faults.push_back("overlap: " + path + " and " + other->Path());
        }
        // Added only after the comparison, so a text is never compared with itself and each pair
        // is reported once.
        inks.emplace_back(ink, item.object);
    }
    return faults;
}

/// What is in view on the screen canvases that `sample` brings up.
std::vector<VisibleItem> Open(Play& play, const WindowSample& sample) {
    // Remembers what was visible before, so canvases already in use can be told from those that
    // the sample brings up.
    std::vector<Ref<Object>> shownBefore;
    for (const VisibleItem& item : UiSystem::VisibleItems()) shownBefore.push_back(item.object);
    sample.open();
    std::vector<Ref<Canvas>> canvases = Scenes::FindAll<Canvas>();
    // Drops canvases in the world, those with a sorting order of 0 or less, and those that already
    // showed something. A canvas that existed but was empty still counts as opened.
    std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
        const auto isOld = [&](const Ref<Object>& object) { return object && object->IsInside(canvas->Self()); };
        return canvas->InWorld() || canvas->sortingOrder <= 0 || std::ranges::any_of(shownBefore, isOld);
    });
    play.Wait(sample.seconds);
    std::vector<VisibleItem> items = UiSystem::VisibleItems();
    // Visible items are read after the wait, when a canvas from the list may be gone, so each
    // reference is checked before use.
    std::erase_if(items, [&](const VisibleItem& item) {
        return std::ranges::none_of(
            canvases, [&](const Ref<Canvas>& canvas) { return canvas && item.object->IsInside(canvas->Self()); });
    });
    return items;
}

class LongWindowLayout : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(LongWindowLayout, EveryWindowCanBeReadAndTouched) {
    PlayOptions options = SampleSave();
    options.settings["language"] = std::get<0>(GetParam());
    options.settings["size"] = std::get<1>(GetParam());
    // The samples are counted only once a game is running, so the count starts at 1 to get into
    // the loop and is corrected in the first pass. Each window gets a fresh game, so nothing is
    // left over from the one before.
    for (size_t index = 0, count = 1; index < count; ++index) {
        Play play{options};
        // Makes sure that the size setting took effect. Otherwise the layout would be checked at
        // the wrong resolution and could pass for no reason.
        ASSERT_EQ(fmt::format("{}x{}", Display::Size().x, Display::Size().y), std::get<1>(GetParam()));
        play.Wait(0.5);
        count = WindowSamples().size();
        const WindowSample sample = WindowSamples().at(index);
        const std::vector<VisibleItem> items = Open(play, sample);
        EXPECT_FALSE(items.empty()) << sample.name << " shows nothing";
        EXPECT_THAT(FaultsOf(items), testing::IsEmpty()) << sample.name;
    }
}

// Two languages and two sizes give four runs, with names such as English_540x960.
INSTANTIATE_TEST_SUITE_P(, LongWindowLayout,
                         testing::Combine(testing::Values("English", "Persian"),
                                          testing::Values("540x960", "1080x2400")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

// Checks the checker: a canvas is built with one fault of each kind. The expected list is in the
// order of the items, and exactly five entries also show that no fault is reported twice and that
// the lid, which is no button, adds none.
TEST(WindowLayout, TheCheckFindsEachKindOfFault) {
    Play play;
    const auto build = [](Object& root) {
        AddScreenCanvas(root, 1);
        AddText(root, "long", Place::Top(0, 300, 40, 20), "Far too long", {});
        AddText(root, "first", Place::Sized(200, 40), "One", {});
        AddText(root, "second", Place::Center(10, 5, 200, 40), "Two", {});
        AddText(root, "low", Place::Bottom(0, 10, 200, 40), "Low", {});
        AddShape(root, "buried", Place::Center(0, -200, 100, 100), {}).Self().Add<Button>();
        AddShape(root, "lid", Place::Center(0, -200, 100, 100), {});
        AddShape(root, "outside", Place::Left(-20, 0, 100, 100), {}).Self().Add<Button>();
    };
    using testing::StartsWith;
    EXPECT_THAT(FaultsOf(Open(play, {"faulty",
                                     [&] {
                                         Instantiate({"faulty", build});
                                     },
                                     0.1})),
                testing::ElementsAre(StartsWith("does not fit"), StartsWith("overlap"), StartsWith("under the banner"),
                                     StartsWith("covered"), StartsWith("out of bounds")));
}

TEST(WindowLayout, ARibbonLeavesTheCloseButtonClearInAWindowOfAnyWidth) {
    Play play;
    for (const float width : {400.0f, 440.0f, 460.0f, 476.0f, Kit::kWindowWidth}) {
        SCOPED_TRACE(width);
        Object& root = Instantiate({"framed", [width](Object& root) {
                                        AddScreenCanvas(root, 1);
                                        Kit::AddWindow(root, "Title", 400, width);
                                    }});
        // Lets the new window go through a frame before its rectangles are read.
        play.Frames();
        const Area tail = *UiSystem::ScreenRectOf(*root.FindDescendant("right"));
        const Area close = *UiSystem::ScreenRectOf(*root.FindDescendant("close"));
        // Dividing by the scale turns the pixels back into layout units, so the gap of 16 means
        // the same on any screen.
        EXPECT_GE((close.min.x - tail.max.x) / UiSystem::Scale(), 16);
        root.Destroy();
    }
}

} // namespace
} // namespace Quillmont
