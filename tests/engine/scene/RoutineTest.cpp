/*
 * Runs coroutines on a host component and counts their steps, to pin down when waits end and what
 * stops a routine. The helper routines are nested in one another, so the tests also cover how an
 * end or an error passes between inner and outer ones.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

struct Routines : testing::Test {
    Routine Repeat(Wait wait) {
        while (true) {
            co_await wait;
            ++steps;
        }
    }
    // The step is counted after the act, so it shows whether the routine got to finish it. If the
    // routine lived on, the endless repeat would push the count past 1.
    Routine ActThenGoOn(std::function<void()> act) {
        co_await NextFrame();
        act();
        ++steps;
        co_await Repeat(NextFrame());
    }
    Routine Outer(Routine inner) {
        co_await inner;
        ++steps;
    }
    Routine AwaitFlag() {
        co_await Until([this] { return flag; });
    }
    // The host sits under a parent of its own, so that a test can destroy or hide it from above.
    Component& NewHost() { return Scenes::Root().AddChild("parent").AddChild("host").Add<Component>(); }

    TestRuntime run;
    int steps = 0;
    bool flag = false;
};

TEST_F(Routines, WaitsEndOnTheFirstFrameAtOrPastTheirTime) {
    // A frame lasts 1/60 second. Waiting 0.05 takes 3 frames, so 20 fit in a second; 0.04 is 2.4
    // frames and ends on the third, which also gives 20. At scale 0 game time and fixed steps
    // stand still, while frames and real seconds go on.
    const struct {
        Wait wait;
        float scale;
        int stepsInASecond;
    } cases[] = {{Seconds(0.05f), 1, 20}, {Seconds(0.04f), 1, 20},   {Seconds(0), 0, 60},  {Seconds(0.05f), 0, 0},
                 {NextFrame(), 0, 60},    {RealSeconds(0.5f), 0, 2}, {FixedStep(), 1, 50}, {FixedStep(), 0, 0}};
    for (const auto& each : cases) {
        steps = 0;
        Time::SetScale(each.scale);
        const RoutineHandle handle = NewHost().StartRoutine(Repeat(each.wait));
        run.Wait(1);
        // Otherwise this routine would go on adding to the count of the next case.
        handle.Stop();
        EXPECT_EQ(steps, each.stepsInASecond) << "case " << &each - cases;
    }
}

TEST_F(Routines, OneThatCausesItsOwnEndFinishesItsStep) {
    const std::function<void(Component&)> endings[] = {[](Component& host) { host.Self().Parent()->Destroy(); },
                                                       [](Component& host) { host.Self().Parent()->Hide().Show(); },
                                                       [](Component& host) { host.StopAllRoutines(); }};
    for (const auto& ending : endings) {
        steps = 0;
        Component& host = NewHost();
        const RoutineHandle handle = host.StartRoutine(ActThenGoOn([&] { ending(host); }));
        run.Frames(5);
        // Exactly one: the step in progress is finished and the repeat after it never starts.
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(handle.Running());
        // Stopping a routine that has already ended is allowed.
        handle.Stop();
    }
    EXPECT_EQ(Runtime::Get<World>().scheduler.Count(), 0u);
}

TEST_F(Routines, GoOnWhileDisabledButDoNotStartWhileHidden) {
    Component& host = NewHost();
    host.StartRoutine(Outer(AwaitFlag()));
    // Switching off the component alone does not stop the routine; it goes on waiting for the
    // flag.
    host.SetEnabled(false);
    run.Frames(3);
    EXPECT_EQ(steps, 0);
    flag = true;
    run.Frames();
    EXPECT_EQ(steps, 1);

    host.Self().Hide();
    // The flag is still true here, so it is not what holds this routine back.
    host.StartRoutine(Outer(AwaitFlag()));
    EXPECT_EQ(steps, 1);
}

TEST_F(Routines, AnErrorEndsTheWholeRoutineAndNoOther) {
    Component& host = NewHost();
    host.StartRoutine(Outer(ActThenGoOn([] { Raise("broken"); })));
    host.After(0.1f, [this] { flag = true; });
    run.Wait(1);
    EXPECT_EQ(run.TakeErrors(), 1);
    // The error leaves the inner routine before its count and passes through the outer one before
    // that one's.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(flag);
}

} // namespace
} // namespace Engine
