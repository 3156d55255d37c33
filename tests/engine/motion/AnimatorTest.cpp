/*
 * Checks how an Animator picks its state, poses a figure and sends clip events. The fixture builds
 * a figure with one body, and the tests set parameters, let frames pass, and read how far the body
 * has risen above its rest height. Names of states change at once with a parameter, while the pose
 * follows over the next frames.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

// Members are made in the order they are declared: the runtime before the objects that live in it,
// and the body before the animator that moves it.
struct AnimatorTest : testing::Test {
    static constexpr float kRestHeight = 5;
    // How far states 7 and 8 of the customer controller raise the body once the fade is over.
    static constexpr float kSeatHeight = 0.3f;

    Object& AddBody() { return root.AddChild("body", {0, kRestHeight, 0}); }
    // Looks the body up by name every time, because a test may have replaced the one that the
    // member refers to.
    float Lift() const { return root.FindChild("body")->LocalPosition().y - kRestHeight; }

    TestRuntime runtime;
    Object& root = Scenes::Root().AddChild("figure");
    Object& body = AddBody();
    Animator& animator = root.Add<Animator>("customer");
};

TEST_F(AnimatorTest, FadesIntoTheChosenClipAndBackToRest) {
    Object& book = body.AddChild("book").Hide();
    runtime.Frames();
    animator.SetInteger("State", 8);
    // Four frames are too few for the fade to finish, so the body must be on its way: off the
    // ground but clearly below the seat.
    runtime.Frames(4);
    EXPECT_GT(Lift(), 0);
    EXPECT_LT(Lift(), kSeatHeight - 0.05f);
    runtime.Wait(1);
    EXPECT_NEAR(Lift(), kSeatHeight, 1e-5);
    EXPECT_TRUE(book.IsActive());

    animator.SetInteger("State", 0);
    runtime.Wait(1);
    // Compared exactly, as the rest pose has to be restored without a trace of the clip.
    EXPECT_EQ(Lift(), 0);
    EXPECT_FALSE(book.IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionAndPlaysOnce) {
    animator.SetInteger("State", 1);
    // The trigger does not fit while walking. It stays set, and takes effect as soon as State is
    // back at 0, without a frame in between.
    animator.SetTrigger("Idle2");
    runtime.Wait(1);
    EXPECT_EQ(animator.StateName(), "Walk");
    animator.SetInteger("State", 0);
    EXPECT_EQ(animator.StateName(), "Stretch");
    runtime.Wait(animator.StateLength() + 0.1);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetTrigger("Idle0");
    runtime.Frames();
    animator.SetInteger("State", 1);
    EXPECT_EQ(animator.StateName(), "Walk");
}

TEST_F(AnimatorTest, EventsFollowSpeedAndTheClock) {
    int steps = 0;
    animator.OnEventNamed("StepLeft", animator, [&] { ++steps; });
    animator.SetInteger("State", 1);
    animator.SetFloat("Speed", 2);
    // The length does not shrink with Speed. At speed 2 the clip goes round twice in that time, so
    // three lengths give 6 steps.
    const float stride = animator.StateLength();
    runtime.Wait(stride * 3);
    EXPECT_EQ(steps, 6);

    Time::SetScale(0);
    runtime.Frames(60);
    EXPECT_EQ(steps, 6);
    animator.unscaledTime = true;
    // At 60 frames a second this is one clip length of real time, which adds two steps at speed 2.
    runtime.Frames(int(stride * 60));
    EXPECT_EQ(steps, 8);
}

TEST_F(AnimatorTest, KeepsThePoseWhenTheModelIsSwappedOrReset) {
    animator.SetInteger("State", 7);
    runtime.Wait(1);
    // Stands for other code that puts the body back. The next frame must pose it again although
    // the state is unchanged.
    body.SetLocalPosition({0, kRestHeight, 0});
    runtime.Frames();
    EXPECT_NEAR(Lift(), kSeatHeight, 1e-5);

    body.Destroy();
    AddBody();
    // The old body leaves at the end of the first frame, and its namesake has to be posed by the
    // end of the second.
    runtime.Frames(2);
    EXPECT_NEAR(Lift(), kSeatHeight, 1e-5);
}

TEST_F(AnimatorTest, HidingInMidPoseDoesNotShiftTheRestPose) {
    animator.SetInteger("State", 7);
    runtime.Wait(1);
    // The body is hidden while raised. If that height were taken for rest when the figure is shown
    // again, Lift would stay at 0.3.
    root.Hide();
    runtime.Frames();
    animator.SetInteger("State", 0);
    root.Show();
    runtime.Frames();
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, OutOfSightTheLimbsWaitWhileTimeAndEventsRunOn) {
    Scenes::Root().AddChild("camera", {0, 10, -10}).LookAt(kZero).Add<Camera>();
    // A twin in sight shows what the pose would be.
    Object& twin = Scenes::Root().AddChild("twin");
    Object& twinBody = twin.AddChild("body", {0, kRestHeight, 0});
    Animator& seen = twin.Add<Animator>("customer");
    Object& book = body.AddChild("book").Hide();
    int steps = 0, seenSteps = 0;
    animator.OnEventNamed("StepLeft", animator, [&] { ++steps; });
    seen.OnEventNamed("StepLeft", seen, [&] { ++seenSteps; });
    // With so short a reach, 500 units to the side is out of sight, while the twin stays in view.
    animator.sightReach = seen.sightReach = 1;
    root.SetPosition({500, 0, 0});
    const auto play = [&](int state) {
        for (Animator* each : {&animator, &seen}) each->SetInteger("State", state);
    };

    play(8);
    runtime.Wait(1);
    // The body is left alone out of sight, yet the book is shown: objects that a clip switches on
    // or off do not wait.
    EXPECT_EQ(Lift(), 0);
    EXPECT_NEAR(twinBody.LocalPosition().y - kRestHeight, kSeatHeight, 1e-5);
    EXPECT_TRUE(book.IsActive());

    play(1);
    runtime.Wait(1);
    // Without this, two animators that sent no events at all would pass the next check.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(steps, seenSteps);
    EXPECT_EQ(animator.StateProgress(), seen.StateProgress());

    // Comes into sight in the middle of a fade.
    play(7);
    runtime.Frames(3);
    root.SetPosition({1, 0, 0});
    runtime.Frames();
    // Rules out that the poses agree merely because nothing has moved yet.
    EXPECT_NE(body.LocalPosition(), Vec3(0, kRestHeight, 0));
    EXPECT_EQ(body.LocalPosition(), twinBody.LocalPosition());
    EXPECT_EQ(body.LocalRotation(), twinBody.LocalRotation());
}

TEST_F(AnimatorTest, OverridesControllersAndCrossFadesAreItsOwn) {
    Animator& other = Scenes::Root().AddChild("other").Add<Animator>("customer");
    // Both animators use the same controller, so the lengths can differ only if the override stays
    // with this one.
    animator.OverrideClip("Idle", "people/walk");
    EXPECT_NE(animator.StateLength(), other.StateLength());

    animator.SetInteger("State", 8);
    animator.SetController("staff");
    EXPECT_EQ(animator.StateName(), "LookAtWatch");

    // Goes to a state by name without touching State, and holds until the parameter is next set.
    animator.CrossFade("Pack", 0.1f);
    runtime.Wait(1);
    EXPECT_EQ(animator.StateName(), "Pack");
    animator.SetInteger("State", 1);
    EXPECT_EQ(animator.StateName(), "Walk");
}

TEST(AnimatorAssets, AllLoad) {
    TestRuntime runtime;
    for (const std::string& key : Assets::List("clips", ".json")) EXPECT_NO_THROW(Clip::Load(key)) << key;
    for (const std::string& key : Assets::List("animators", ".json")) {
        EXPECT_NO_THROW(AnimatorController::Load(key)) << key;
    }
}

} // namespace
} // namespace Engine
