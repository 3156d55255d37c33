/*
 * Checks the order of a frame's phases, the limits on its length, random ranges and Euler angles.
 * Tracer writes each phase it goes through into a Trace that the test owns, and the test then
 * compares that list after frames of a chosen length. The last two tests mostly call plain
 * functions and need no frames.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down every phase of a frame that reaches it.
struct Tracer final : Component {
    explicit Tracer(Trace& trace) : trace(trace) {}

    void OnFirstFrame() override { trace.push_back("first"); }
    void OnFixedUpdate() override { trace.push_back("fixed"); }
    void OnUpdate() override { trace.push_back("update"); }
    void OnLateUpdate() override { trace.push_back("late"); }
    void OnDestroyed() override { trace.push_back("destroyed"); }

    // Never returns, so it ends with its component. The parameters are taken by value because the
    // coroutine lives on after the call, when a reference to a temporary would dangle.
    Routine NoteEach(Wait wait, std::string what) {
        while (true) {
            co_await wait;
            trace.push_back(what);
        }
    }

    Trace& trace;
};

TEST(Frame, RunsItsPhasesInOrderAndDestroysLast) {
    Trace trace; // Outlives the runtime, whose end destroys the tracer.
    TestRuntime runtime;
    Tracer& tracer = Scenes::Root().AddChild("tracer").Add<Tracer>(trace);
    // The routines are started in another order than they are expected in, so the trace shows that
    // the kind of wait decides when they run.
    tracer.StartRoutine(tracer.NoteEach(EndOfFrame(), "end of frame"));
    tracer.StartRoutine(tracer.NoteEach(NextFrame(), "routine"));
    tracer.StartRoutine(tracer.NoteEach(FixedStep(), "after physics"));
    Tween::Move(tracer.Self(), kUp, 10).OnUpdate([&trace] { trace.push_back("tween"); });

    // Too short for a fixed step.
    Runtime::Current().Frame(0.01);
    // The exchange also empties the trace for the next frame.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("first", "update", "routine", "tween", "late", "end of frame"));

    // Destroying waits for the end of the frame, so the tracer still goes through every phase of
    // the next one.
    tracer.Self().Destroy();
    // Together with the 0.01 left over from the frame before, this makes 0.03 seconds, enough for
    // one fixed step.
    Runtime::Current().Frame(0.02);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("fixed", "after physics", "update", "routine", "tween", "late",
                                                      "end of frame", "destroyed"));
    runtime.Frames(3);
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST(Frame, LastsAThirdOfASecondAtMostAndFollowsTheScale) {
    Trace trace; // Outlives the runtime, whose end destroys the tracer.
    TestRuntime runtime;
    Scenes::Root().AddChild("tracer").Add<Tracer>(trace);
    runtime.Frames(); // Its first frame, after which the fixed steps reach it.
    // The limit applies before the scale: 1 second at scale 0.5 is cut to 1/3 and then halved to
    // 1/6. The other way round it would give 1/3.
    const struct {
        double seconds;
        float scale;
        double gameSeconds;
    } cases[] = {{5, 1, 1.0 / 3}, {1.0 / 3, 1, 1.0 / 3}, {1, 0.5f, 1.0 / 6}, {0.1, 0, 0}, {0.1, 2, 0.2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.seconds);
        Time::SetScale(each.scale);
        const double before = Time::Now();
        const int64_t frame = Time::FrameCount();
        trace.clear();
        Runtime::Current().Frame(each.seconds);
        EXPECT_NEAR(Time::Now() - before, each.gameSeconds, 1e-6);
        // Real time is cut to the same limit but ignores the scale, so at scale 0 it still reads
        // 0.1.
        EXPECT_NEAR(Time::RealDelta(), std::min(each.seconds, 1.0 / 3), 1e-6);
        EXPECT_EQ(Time::FrameCount(), frame + 1);
        // The fixed steps make up the game time, give or take one that is not yet due.
        const auto steps = double(std::ranges::count(trace, "fixed"));
        EXPECT_NEAR(steps * Time::kFixedStep, each.gameSeconds, Time::kFixedStep) << steps;
    }
}

TEST(Random, IntegerDrawsLeaveOutTheirTopAndFloatDrawsTakeBoundsEitherWay) {
    // The fixed seed gives the same draws on every run.
    RandomSource random(11);
    std::set<int> whole, single;
    float lowest = 9, highest = -9;
    for (int i = 0; i < 4000; ++i) {
        whole.insert(random.Range(-2, 3));
        // An empty range gives its bound.
        single.insert(random.Range(5, 5));
        const float share = random.Range(2.0f, -1.0f);
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
    }
    EXPECT_THAT(whole, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(single, ElementsAre(5));
    EXPECT_GE(lowest, -1);
    EXPECT_LE(highest, 2);
    // The range is 3 wide, so about 1 draw in 300 falls within 0.01 of an end. 4000 draws should
    // give some 13 of them at either end.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 1.99f);
    EXPECT_NE(RandomSource(11).Value(), RandomSource(12).Value());
}

TEST(Euler, TurnsAboutZThenXThenYAndReadsBackFrom0To360) {
    // Turning about Z first takes up to the left, and the turn about Y then takes left to forward.
    // With Y first, up would stay where it is and end on the left.
    EXPECT_LT(Distance(Euler(0, 90, 90) * kUp, kForward), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);

    // Angles come back wrapped by whole turns: -20 as 340, 370 as 10, and 720 as 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-20, 370, -40}, {340, 10, 320}},
        {{0, -90, 0}, {0, 270, 0}},
        {{360, 720, -360}, {0, 0, 0}},
        {{10, 200, 30}, {10, 200, 30}},
    };
    for (const auto& [given, read] : cases) {
        EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 1e-3f) << given.x << " " << given.y << " " << given.z;
    }

    TestRuntime runtime;
    Object& object = Scenes::Root().AddChild("object");
    // This quaternion has length √8. Scaled to length 1, its equal first and last parts make a
    // quarter turn about Z.
    object.SetLocalRotation(Quat(2, 0, 0, 2));
    EXPECT_NEAR(glm::length(object.LocalRotation()), 1, 1e-6f);
    EXPECT_LT(Distance(object.Euler(), {0, 0, 90}), 1e-3f);
}

} // namespace
} // namespace Engine
