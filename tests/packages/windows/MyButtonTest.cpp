/*
 * Checks the short number format, the states of MyButton and the two timers. The button test sets
 * one button up repeatedly and compares its label, whether it can be pressed, and which of its
 * parts show. The timer tests collect letters in a string, so that both the order and the absence
 * of a call can be seen.
 */
#include "packages/windows/MyButton.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "packages/utility/Timer.h"
#include "packages/windows/UIExtension.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

TEST(UIExtension, WritesShortNumbersAndRoundsHalvesAwayFromZero) {
    // Whole multiples lose their decimals, so 1000 is "1K" but 1500 is "1.50K". The unit is picked
    // before rounding: 999999 stays in thousands and becomes "1000.00K", not "1M".
    const std::pair<float, const char*> cases[]{
        {0, "0"},        {2.5f, "3"},       {12.6f, "13"},
        {-0.2f, "0"},    {999, "999"},      {1000, "1K"},
        {1125, "1.13K"}, {1500, "1.50K"},   {999999, "1000.00K"},
        {2e6f, "2M"},    {2.5e6f, "2.50M"}, {2147483647.0f, "2147.48M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(UIExtension::GetNumber(number), text);
}

TEST(MyButton, ShowsEachStateAndKeepsOnlyItsLatestActions) {
    TestRuntime runtime;
    Object& object = runtime.Spawn([](Object& root) {
        auto& button = root.Add<MyButton>();
        button._text = button._textobject = AddText(root, "label", Place::Fill(), "", {});
        button._icon = AddImage(root, "icon", Place::Fill());
        button._filledImg = AddImage(root, "gauge", Place::Fill());
        button._loading = root.AddChild("loading");
    });
    auto& button = object.Get<MyButton>();
    // In order: the label, whether the button can be pressed, whether the gauge shows and whether
    // the loading mark shows.
    const auto state = [&] {
        return std::tuple(button._text->GetText(), button.button->interactable, button._filledImg->Self().IsActive(),
                          button._loading->IsActive());
    };
    std::string calls;
    button.Initialized(
        "Watch", {}, [&] { calls += "old"; }, {}, false, true);
    EXPECT_EQ(state(), std::tuple("Watch", false, true, true));
    // A partial fill already hides the gauge but leaves the button shut. Only the fill of 1 opens
    // it and removes the loading mark.
    button.FillBtn(0.5f);
    EXPECT_EQ(state(), std::tuple("Watch", false, false, true));
    button.FillBtn(1);
    EXPECT_EQ(state(), std::tuple("Watch", true, false, false));
    // A number as label goes through the short format, and 0 reads "Free".
    button.Initialized(
        1500, {}, [&] { calls += "old"; }, {}, false, false);
    EXPECT_EQ(state(), std::tuple("1.50K", false, false, true));
    button.Initialized(
        0, {}, [&] { calls += "buy"; }, [&] { calls += ", close"; }, true, false);
    EXPECT_EQ(state(), std::tuple("Free", true, false, false));
    button.button->Click();
    // The actions of the earlier set-ups are replaced, not added to, and the main action runs
    // before the closing one.
    EXPECT_EQ(calls, "buy, close");
    // Given a label and nothing else, the button takes the text and hides its object.
    button.Initialized("Max");
    EXPECT_EQ(button._text->GetText(), "Max");
    EXPECT_FALSE(object.IsActive());
}

TEST(Timer, RunsInALaterFrameInGameTimeAndDiesWithItsHost) {
    TestRuntime runtime;
    std::string calls;
    Object& host = runtime.Spawn([](Object&) {});
    auto& component = host.Add<Component>();
    const auto schedule = [&](float delay, char name) {
        Timer::Schedule(component, delay, [&, name] { calls += name; });
    };
    schedule(0, 'a');
    // Even without a delay the call waits for a frame and does not run inside Schedule.
    EXPECT_EQ(calls, "");
    runtime.Frames();
    EXPECT_EQ(calls, "a");

    Time::SetScale(0);
    schedule(0.5f, 'b');
    schedule(0, 'c');
    runtime.Wait(2);
    // With time stopped, 'c' still runs because it has no delay to wait out, while 'b' waits until
    // time moves on.
    EXPECT_EQ(calls, "ac");
    Time::SetScale(1);
    runtime.Wait(0.6);
    EXPECT_EQ(calls, "acb");

    schedule(0.5f, 'd');
    // Hiding the host drops the call for good; showing it again does not bring 'd' back.
    host.Hide();
    runtime.Wait(1);
    host.Show();
    runtime.Wait(1);
    EXPECT_EQ(calls, "acb");
}

TEST(TimerController, TicksAtOnceAndEndsOneIntervalAfterTheLastTick) {
    TestRuntime runtime;
    std::string calls;
    auto& host = runtime.Spawn([](Object&) {}).Add<Component>();
    TimerController::Schedule(
        host, 2, 1, [&] { calls += "."; }, [&] { calls += "!"; });
    // The first tick comes within Schedule. A length of 2 with an interval of 1 ticks at 0, 1 and
    // 2 seconds, and the end follows at 3.
    EXPECT_EQ(calls, ".");
    runtime.Wait(2.9);
    EXPECT_EQ(calls, "...");
    runtime.Wait(0.2);
    EXPECT_EQ(calls, "...!");
}

} // namespace
} // namespace Corvex
