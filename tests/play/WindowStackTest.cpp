/*
 * Plays the game through taps, a key and waits, and checks which popups stay stacked, which are in
 * view and what they report. Single letters name the popups, so each outcome compares as a short
 * string. Some steps leave out the wait, so that input or requests meet a window still moving.
 */
#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/notices/Notices.h"
#include "game/windows/WindowHelper.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum WindowShowType;
using testing::ElementsAre;

constexpr Vec2 kBesideTheCard{270, 860};

class WindowStack : public testing::Test {
protected:
    /// Its results are noted as its name and their number.
    Ref<YesNoPopup> Ask(const std::string& name, WindowShowType rule = OVER_CURRENT) {
        return WindowHelper::Show<YesNoPopup>(WindowType::YesNoPopup, rule, [&](YesNoPopup& popup) {
            popup.Self().name = name;
            popup.FullFill("", name, [this, name](YesNoResult result) { results.push_back({name, result}); });
        });
    }
    // Hidden windows count too: under STACK, A is out of view below B and this still gives "AB",
    // lowest first.
    static std::string Stack() {
        std::string names;
        for (const Ref<Window>& window : WindowController::Dialogs()) names += window->Self().name;
        return names;
    }
    std::string InView() const {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += play.Sees(name) ? name : "";
        return names;
    }
    bool ScreenIsClear() const { return !WindowController::IsDialogShowing() && !UiSystem::Blocks(kBesideTheCard); }

    // Declared before play and so destroyed after it, because the popups' callbacks write here and
    // may still run while the game quits.
    std::vector<std::pair<std::string, YesNoResult>> results;
    Play play;
};

TEST_F(WindowStack, EachRuleDecidesWhatStaysAndWhatComesBack) {
    const struct {
        WindowShowType rule;
        const char *stack, *inView, *afterClosing;
    } cases[]{
        {DONT_SHOW_IF_OTHERS_SHOWING, "A", "A", ""},
        {REPLACE_CURRENT, "B", "B", ""},
        {STACK, "AB", "B", "A"},
        {SHOW_PREVIOUS, "A", "AB", "A"},
        {OVER_CURRENT, "AB", "AB", "A"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.rule));
        // Under SHOW_PREVIOUS, A is opened as STACK; B then comes into view without joining the
        // stack, hence "A" against "AB" in the table.
        Ask("A", test.rule == SHOW_PREVIOUS ? STACK : test.rule);
        play.Wait(0.5);
        Ask("B", test.rule);
        play.Wait(0.5);
        EXPECT_EQ(Stack(), test.stack);
        EXPECT_EQ(InView(), test.inView);
        // Where the first tap already empties the screen, as after REPLACE_CURRENT, the second
        // lands on no window and must change nothing.
        for (const char* left : {test.afterClosing, ""}) {
            play.Tap(kBesideTheCard);
            play.Wait(0.5);
            EXPECT_EQ(InView(), left);
        }
        EXPECT_TRUE(ScreenIsClear());
    }
}

TEST_F(WindowStack, ALowerWindowThatClosesLeavesTheStackWhetherHiddenOrNot) {
    for (const WindowShowType rule : {STACK, OVER_CURRENT}) {
        const Ref<Window> lower = Ask("A");
        const Ref<Window> upper = Ask("B", rule);
        play.Wait(0.5);
        lower->Close();
        play.Wait(0.5);
        // The Ref turns false once the window is gone, so closing must also destroy a hidden
        // window.
        EXPECT_FALSE(lower);
        EXPECT_EQ(Stack(), "B");
        upper->Close();
        play.Wait(0.5);
        EXPECT_TRUE(ScreenIsClear());
    }
}

TEST_F(WindowStack, AHeldBackKeyClosesOnceAndSparesTheHudAndWindowsThatRefuseIt) {
    Ask("A")->enableEscape = false;
    Ask("B");
    play.Wait(0.5);
    // The key stays down for the whole second, in which B closes but A, with escape disabled, must
    // stay.
    Input::FeedBack(true);
    play.Wait(1);
    play.Tap(kBesideTheCard);
    EXPECT_EQ(Stack(), "A");
    EXPECT_THAT(results, ElementsAre(std::pair("B", YesNoResult::Close)));
    EXPECT_FALSE(CurrentOffice().mainPanel->IsClosing());
}

TEST_F(WindowStack, AWindowOnItsWayOutTakesNoPress) {
    Ask("A");
    play.Wait(0.5);
    play.Tap("A/close");
    // Sent while A is leaving: A must report Close alone, as ElementsAre allows no further entry.
    play.Tap("A/yes");
    play.Wait(0.5);
    Ask("B");
    play.Wait(0.5);
    play.Tap("B/no");
    play.Tap("B/yes");
    EXPECT_THAT(results, ElementsAre(std::pair("A", YesNoResult::Close), std::pair("B", YesNoResult::No)));
}

TEST_F(WindowStack, TheUnderlayCoversTheWindowBelow) {
    play.Tap("hud/settings");
    play.Wait(0.5);
    Ask("A");
    play.Wait(0.5);
    // A's underlay takes this tap, which closes A and leaves the settings open.
    play.Tap("SettingPopup/close");
    play.Wait(0.5);
    EXPECT_EQ(Stack(), "SettingPopup");
}

TEST_F(WindowStack, RequestsDuringAnExitOrAnEntryLeaveNoWindowStuck) {
    const Ref<Window> first = Ask("A");
    play.Wait(0.5);
    first->Close();
    const Ref<Window> second = Ask("B", STACK);
    // Five frames leave B still entering when C is requested and closed at once.
    play.Frames(5);
    Ask("C", STACK)->Close();
    play.Wait(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(InView(), "B");
    EXPECT_EQ(WindowController::CurrentWindow(), second);
}

TEST_F(WindowStack, NoticesGoByThemselvesAndLeaveTheWindowBelow) {
    Ask("A");
    WindowHelper::ShowErrorNotification("B", OVER_CURRENT);
    WindowHelper::ShowMissionNotification("C", OVER_CURRENT);
    play.Wait(0.4);
    EXPECT_EQ(InView(), "ABC");
    // B must go between 0.4 and 2.4 seconds after the requests, C between 2.4 and 4.4.
    play.Wait(2);
    EXPECT_EQ(InView(), "AC");
    play.Wait(2);
    EXPECT_EQ(Stack(), "A");
    EXPECT_TRUE(UiSystem::Blocks(kBesideTheCard));
}

} // namespace
} // namespace Quillmont
