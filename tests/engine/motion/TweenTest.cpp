/*
 * Checks tweens at chosen moments of their run, and the curves and eases that shape them. The
 * fixture gives a box at the origin. A test starts tweens on it, advances the runtime by frames of
 * 1/60 second, and compares the box with a value worked out by hand. Callbacks count completions
 * or write down their order.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/Data.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

struct TweenTest : testing::Test {
    TestRuntime runtime;
    Object& box = Scenes::Root().AddChild("box");
};

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayAndLandsExactly) {
    int completions = 0;
    const Tween tween = Tween::Move(box, {6, 0, 0}, 1).Delay(0.5f).OnComplete([&] { ++completions; });
    runtime.Frames(10);
    // Falls within the delay, so the tween has to start from 2 and not from 0.
    box.SetPosition({2, 0, 0});
    runtime.Frames(50);
    // After 60 frames the delay has taken half a second and the tween is halfway. The default ease
    // has then covered 3/4 of the way: 2 + 4 * 0.75 = 5.
    EXPECT_NEAR(box.Position().x, 5, 1e-3);
    runtime.Frames(30);
    EXPECT_EQ(box.Position(), Vec3(6, 0, 0));
    EXPECT_FALSE(tween.Running());
    runtime.Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, JumpsArcAndTurnsGoTheShortWayUnlessSpun) {
    Object& wheel = Scenes::Root().AddChild("wheel");
    Tween::Jump(box, {4, 0, 0}, 2, 1, 1);
    Tween::Rotate(box, {0, 300, 0}, 1).Ease(Ease::Linear);
    Tween::Spin(wheel, {0, 420, 0}, 1).Ease(Ease::Linear);
    // Halfway, the jump is at its top. Rotate takes 300 as 60 backwards and stands at -30, which
    // reads as 330, while Spin turns the full 420 and stands at 210.
    runtime.Frames(30);
    EXPECT_NEAR(box.Position().y, 2, 1e-3);
    EXPECT_NEAR(box.Euler().y, 330, 0.1);
    EXPECT_NEAR(wheel.Euler().y, 210, 0.1);
}

TEST_F(TweenTest, TheNewerOfTwoWinsAndTheOlderStillCompletes) {
    bool landed = false;
    Tween::Move(box, {9, 0, 0}, 1).OnComplete([&] { landed = true; });
    runtime.Frames(10);
    Tween::LocalMove(box, {0, 0, 1}, 0.1f);
    // Long enough for the older tween to end well after the newer one. It must not take the box
    // back in that time.
    runtime.Wait(1);
    EXPECT_EQ(box.Position(), kForward);
    EXPECT_TRUE(landed);
}

TEST_F(TweenTest, SwingsComeBackToTheTrueBase) {
    box.SetLocalScale(2);
    for (int i = 0; i < 5; ++i) {
        // Each punch starts while the one before is still swinging. A punch that took the current
        // scale as its base would leave the box at the wrong size.
        Tween::PunchScale(box, kOne, 0.5f - 0.05f * float(i));
        runtime.Frames(4);
        EXPECT_NE(box.LocalScale(), Vec3(2));
    }
    runtime.Wait(1);
    EXPECT_EQ(box.LocalScale(), Vec3(2));

    Tween::ShakeScale(box, kOne, 1);
    runtime.Frames(4);
    // Killing a swing halfway puts the base back at once, without another frame.
    Tween::KillAll(box);
    EXPECT_EQ(box.LocalScale(), Vec3(2));

    Tween::Scale(box, 5, 0.2f);
    runtime.Frames(4);
    // The scale is still growing here, so the base moves under the punch, and the box must end at
    // 5 and not at the size it had when punched.
    Tween::PunchScale(box, kOne, 0.5f);
    runtime.Wait(1);
    EXPECT_EQ(box.LocalScale(), Vec3(5));
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrItsTargetOrOwnerIsGone) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    Object& doomed = Scenes::Root().AddChild("doomed");
    Tween::Move(doomed, kUp, 0.2f).OnComplete(count);
    Tween::Sequence().Append(Tween::Scale(doomed, 0, 0.2f)).AppendCallback(count);
    // The box itself lives on. It is the owner given with the callback that goes away.
    Tween::Scale(box, 3, 0.2f).OnComplete(doomed, count);
    const Tween stale = Tween::Move(box, kUp, 0.2f).Id("hop").OnComplete(count);
    doomed.Destroy();
    Tween::KillAll("hop");
    runtime.Wait(1);
    EXPECT_EQ(completions, 0);

    for (int i = 0; i < 8; ++i) Tween::Move(box, kUp, 0.1f).OnComplete(count);
    // The handle belongs to a tween that has ended, so killing it must not touch any of the eight
    // newer ones. All of them complete, though they move the same box.
    stale.Kill();
    runtime.Wait(1);
    EXPECT_EQ(completions, 8);
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tween::Move(box, kUp, 0.1f);
    Tween::Scale(box, 3, 0.5f).Ease(Ease::Linear).Loops(Tween::kForever, LoopMode::Yoyo).Unscaled();
    // The scale takes 30 frames from 1 to 3 and then turns back. 24 frames into the return it is 3
    // - 2 * 24 / 30 = 1.4.
    runtime.Frames(54);
    EXPECT_EQ(box.Position(), kZero);
    EXPECT_NEAR(box.LocalScale().x, 1.4, 1e-3);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoopsAndLongFrames) {
    std::string story;
    // The mark is captured by value, because the parameter is gone once the callback is returned.
    const auto note = [&](char mark) { return [&story, mark] { story += mark; }; };
    Tween::Sequence()
        .Append(Tween::Move(box, kUp, 0.1f).OnComplete(note('m')))
        .Join(Tween::Scale(box, 2, 0.1f).OnComplete(note('s')))
        .AppendInterval(0.1f)
        .AppendCallback(note('c'))
        .Loops(2)
        .OnComplete(note('.'));
    runtime.Frames(7);
    EXPECT_EQ(story, "ms");
    // One round lasts 0.2 seconds. This single frame passes the end of both rounds, and every
    // callback on the way must still run once and in order.
    Runtime::Current().Frame(0.3);
    EXPECT_EQ(story, "mscmsc.");
}

TEST_F(TweenTest, AnErrorEndsThatTweenAlone) {
    Tween::Scale(box, 2, 1).OnUpdate([] { Raise("broken"); });
    Tween::Move(box, kUp, 0.1f);
    runtime.Wait(1);
    // A single error in a second of frames shows that the failing callback was not called again.
    EXPECT_EQ(runtime.TakeErrors(), 1);
    EXPECT_EQ(box.Position(), kUp);
}

TEST(Ease, NoneJumps) {
    for (int ease = 0; ease <= int(Ease::Linear); ++ease) {
        for (float time = 0; time < 1; time += 0.001f) {
            // Allows a slope of up to 30, steep enough for lively eases but not for a break.
            ASSERT_NEAR(Eased(Ease(ease), time), Eased(Ease(ease), time + 0.001f), 0.03) << ease << " at " << time;
        }
    }
}

TEST(Curve, FollowsItsSlopesAndIsLevelPastItsEnds) {
    // A key holds time, value and the slopes on its two sides. The slope 3 equals (8 - 2) / (3 -
    // 1), so the curve is a straight line, and at 1.5 it gives 2 + 0.5 * 3 = 3.5.
    const Curve line{{1, 2, 3, 3}, {3, 8, 3, 3}};
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.5f);
    EXPECT_EQ(line.Evaluate(-5), 2);
    EXPECT_EQ(line.Evaluate(9), 8);

    const Curve smooth(Data::Parse("[0, 10, 10.1]", "curve"));
    // A steep rise followed by a nearly level stretch tempts a smooth curve to overshoot its last
    // value.
    for (float time = 0; time < 1; time += 0.01f) ASSERT_LE(smooth.Evaluate(time), 10.1f);
    // Two keys at the same time are refused.
    EXPECT_THROW(Curve(Data::Parse("[[1, 0], [1, 5]]", "curve")), Error);
}

} // namespace
} // namespace Engine
