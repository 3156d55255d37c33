/*
 * Checks which contact calls objects receive, how solids stop a driven body, how its position is
 * smoothed between steps, and what casts, overlaps and taps hit. The fixture builds objects that
 * carry a Recorder, which logs calls by the name of the other side; a test changes the scene, lets
 * Heard run three frames, and compares the log that Heard hands over and empties. Physics steps
 * come 50 times a second and frames 60 times, so contacts are judged after frames have passed,
 * while casts are also tried straight after a move. Scenes build up within a test, so earlier
 * objects and moves matter later.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WorldButton.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being both a component and a listener, it hears the contacts of the object it sits on. Enters,
// exits and hits share one list, so that their order can be tested; stays come with each step and
// are merely counted.
struct Recorder final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        calls.push_back("enter " + other.Self().name);
        // Runs after the call is logged, so a callback that hides the object still leaves this
        // enter in the list.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.Self().name); }
    void OnCollisionEnter(Collider& other) override { calls.push_back("hit " + other.Self().name); }

    std::vector<std::string> calls;
    int stays = 0;
    std::function<void()> onEnter;
};

struct Contacts : testing::Test {
    Object& Make(const std::string& name, const Vec3& at = kZero) {
        Object& object = Instantiate({name, [](Object& root) { root.Add<Recorder>(); }});
        return object.SetPosition(at);
    }
    Object& Zone(const std::string& name, const Vec3& at = kZero) { return AddTrigger(Make(name, at), Vec3(2)).Self(); }
    Object& Walker(const std::string& name, const Vec3& at = kZero) { return AddWalkerBody(Make(name, at)).Self(); }
    RigidBody& Runner() {
        Object& object = Make("runner");
        object.Add<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1.1f, 0));
        auto& body = object.Add<RigidBody>();
        // Height and rotation are held and friction is off, so that a test sees the effect of the
        // velocity it sets and of the solids in the way.
        body.freezePosition.y = true;
        body.freezeRotation = glm::bvec3(true);
        body.friction = 0;
        return body;
    }
    /// The calls that the object has had since it was last asked, after two more physics steps.
    std::vector<std::string> Heard(Object& object) {
        // Three frames of 1/60 s make 0.05 s, which holds at least two physics steps of 0.02 s.
        for (int frame = 0; frame < 3; ++frame) {
            if (beforeEachFrame) beforeEachFrame();
            runtime.Frames();
        }
        // Emptying the log here makes the next call report just what came since.
        return std::exchange(object.Get<Recorder>().calls, {});
    }
    /// Brings a zone to the body in every way, and takes it away again.
    void ChangeAZoneAround(Object& body);

    TestRuntime runtime;
    std::function<void()> beforeEachFrame;
};

TEST_F(Contacts, AVolumeFindsARestingBodyHoweverItArrives) {
    ChangeAZoneAround(Walker("body"));
}

TEST_F(Contacts, AVolumeFindsAWalkerThatCreepsHoweverItArrives) {
    Object& body = Walker("body");
    // Each step stays within where the walker was a moment ago.
    int frame = 0;
    // The body hops between x = 0 and 0.01, so it moves in each frame without leaving its place.
    // The lambda refers to locals of this test, so it may run only while the test body does.
    beforeEachFrame = [&] { body.SetPosition({++frame % 2 * 0.01f, 0, 0}); };
    ChangeAZoneAround(body);
}

void Contacts::ChangeAZoneAround(Object& body) {
    Object& zone = Zone("zone").Hide();
    Collider& volume = zone.Get<Collider>();
    EXPECT_THAT(Heard(body), IsEmpty());

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The order matters, since each change starts from the state the last one left. Disabling
    // brings the body no exit, yet after enabling it hears an enter again; a hide and show at once
    // likewise gives a new enter without an exit.
    const Step steps[] = {
        {"shown", [&] { zone.Show(); }, {"enter zone"}},
        {"made solid", [&] { volume.SetTrigger(false); }, {"exit zone"}},
        {"made a trigger", [&] { volume.SetTrigger(true); }, {"enter zone"}},
        {"disabled", [&] { volume.SetEnabled(false); }, {}},
        {"enabled", [&] { volume.SetEnabled(true); }, {"enter zone"}},
        {"hidden and shown at once", [&] { zone.Hide().Show(); }, {"enter zone"}},
        {"moved off",
         [&] {
             // The zone now begins at 1.6 - 1 = 0.6, just beyond the body's half unit.
             zone.SetPosition({1.6f, 0, 0});
         },
         {"exit zone"}},
        {"turned corner first",
         [&] {
             // Turned by 45 degrees, its corner reaches 1.41 towards the body, to about 0.19, and
             // so within the half unit again.
             zone.SetEuler({0, 45, 0});
         },
         {"enter zone"}},
        {"shrunk to nothing", [&] { zone.SetLocalScale(0); }, {"exit zone"}},
        {"mirrored",
         [&] {
             // A negative scale must still give a volume of full extent, which touches the body as
             // the turned box did before it shrank.
             zone.SetLocalScale({-1, 1, 1});
         },
         {"enter zone"}},
        {"destroyed", [&] { zone.Destroy(); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Heard(body), step.expected) << step.what;
    }
}

TEST_F(Contacts, BothSidesHearEveryStepAndOnlyOfBodies) {
    Object& zone = Zone("zone");
    Zone("neighbour");
    AddSolid(Make("desk"), kOne);
    Object& body = Walker("body", {5, 0, 0});
    // Two zones and a solid overlap here, but none of them is a body, so no call is due.
    EXPECT_THAT(Heard(zone), IsEmpty());

    body.SetPosition(kZero);
    EXPECT_THAT(Heard(zone), ElementsAre("enter body"));
    // Heard has already counted some stays, so the count starts afresh: one second of steps gives
    // 50.
    zone.Get<Recorder>().stays = 0;
    runtime.Wait(1);
    EXPECT_EQ(zone.Get<Recorder>().stays, 50);

    Zone("next", {9, 0, 0});
    body.SetPosition({9, 0, 0});
    // The body's own log was not read before, so it still holds the two enters at the origin. Of
    // the last move, the exits come before the enter.
    EXPECT_THAT(Heard(body), ElementsAre("enter zone", "enter neighbour", "exit zone", "exit neighbour", "enter next"));
}

TEST_F(Contacts, AWalkerThatCreepsIsHeardAndFoundWhereItIsNow) {
    Object& zone = Zone("zone");
    Object& body = Walker("body", {-3, 0, 0});
    runtime.Frames(2);
    constexpr float kStep = 0.05f;
    // The zone reaches 1 to either side, and the body half a unit.
    std::vector<std::pair<std::string, float>> heard;
    for (float x = -3; x < 3; x += kStep) {
        body.SetPosition({x, 0, 0});
        runtime.Frames();
        for (std::string& call : std::exchange(zone.Get<Recorder>().calls, {})) heard.emplace_back(call, x);
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "enter body");
    // Contact begins with the centres 1 + 0.5 apart, at x = -1.5; the allowance of three moves,
    // 0.15, covers the frames until a step notices.
    EXPECT_NEAR(heard[0].second, -1.5f, 3 * kStep);
    EXPECT_EQ(heard[1].first, "exit body");
    EXPECT_NEAR(heard[1].second, 1.5f, 3 * kStep);

    // Small moves, each still within where the body was a moment ago.
    for (int step = 0; step <= 6; ++step) {
        body.SetPosition({float(step) * kStep, 5, 0});
        runtime.Frames();
    }
    // The body ends at x = 0.3 and spans -0.2 to 0.8. The first probe begins at 0.65 and would
    // miss it at its starting place, where it reached 0.5; the second ends at -0.35 and would have
    // touched it there.
    EXPECT_THAT(Physics::OverlapSphere({0.75f, 6, 0}, 0.1f), ElementsAre(body.Find<Collider>()));
    EXPECT_THAT(Physics::OverlapSphere({-0.4f, 6, 0}, 0.05f), IsEmpty());
    EXPECT_EQ(Physics::Raycast({{-3, 6, 0}, kRight}, 10).value().collider.Get(), body.Find<Collider>().Get());
    EXPECT_NEAR(Physics::Raycast({{-3, 6, 0}, kRight}, 10).value().point.x, -0.2f, 0.01f);
}

TEST_F(Contacts, AZoneThatHidesItselfHearsNoMore) {
    Object& zone = Zone("zone");
    // Both walkers stand in the zone, but hiding it during the first call must keep the second
    // call from coming.
    zone.Get<Recorder>().onEnter = [&] { zone.Hide(); };
    Walker("first");
    Walker("second");
    EXPECT_THAT(Heard(zone), ElementsAre("enter first"));
}

TEST_F(Contacts, SolidsAndBarriersStopABodyAtAnySpeedAndWalkersDoNot) {
    for (const Layer layer : {Layer::Default, Layer::Barrier}) {
        // At 200 a second, a step covers 4 units, twenty times the wall's thickness, so comparing
        // end positions alone would let the body through.
        for (const float speed : {6.0f, 200.0f}) {
            Object& wall = AddSolid(Make("wall", {5, 0, 0}), {0.2f, 1, 40}, layer).Self();
            Object& walker = Walker("walker", {2, 0, 0});
            RigidBody& body = Runner();
            for (int frame = 0; frame < 120; ++frame) {
                body.velocity = {speed, 20, 1};
                runtime.Frames();
            }
            const Vec3 end = body.Self().Position();
            // The wall's near face is at 5 - 0.1 = 4.9, and the capsule's radius of 0.5 leaves its
            // centre at 4.4. The walker at x = 2 stood in the way and did not hold it.
            EXPECT_NEAR(end.x, 4.4f, 0.02f) << speed;
            // The upward velocity has no effect on the frozen axis, while 1 a second along z adds
            // up to 2 over 120 frames.
            EXPECT_EQ(end.y, 0);
            EXPECT_NEAR(end.z, 2, 0.1f) << "slides along";
            EXPECT_THAT(Heard(wall), ElementsAre("hit runner"));
            // Hidden, this round's objects leave the lane free for the next speed and layer.
            for (Object* object : {&wall, &walker, &body.Self()}) object->Hide();
        }
    }
}

TEST_F(Contacts, ABodyGlidesBetweenStepsAndCanBeTeleported) {
    RigidBody& body = Runner();
    body.velocity = {6, 0, 0};
    runtime.Frames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Self().Position().x;
        runtime.Frames();
        // A frame of 1/60 s should show a move of 0.1, although a step of 0.02 s carries the body
        // by 0.12: the position shown is spread between steps.
        EXPECT_NEAR(body.Self().Position().x - before, 0.1f, 1e-3f);
    }
    body.Self().SetPosition({50, 0, 0});
    runtime.Frames(2);
    // The range runs from 49.99 to 50.21, so a glide from the old place towards the new one would
    // fail.
    EXPECT_NEAR(body.Self().Position().x, 50.1f, 0.11f);

    body.SetKinematic(true).velocity = {6, 0, 0};
    const Vec3 parked = body.Self().Position();
    runtime.Wait(0.2);
    EXPECT_EQ(body.Self().Position(), parked);
}

TEST_F(Contacts, CastsKeepToTheirLayersAndSeeAMoveAtOnce) {
    Collider& floor = AddGround(Make("floor"), {80, 80});
    Collider& desk = AddSolid(Make("desk", {9, 0, 0}), Vec3(2));
    Object& zone = Zone("zone", {0, 3, 0});
    runtime.Frames(2);
    // No frame follows this move, so the casts below find the desk here only if they take up its
    // new position themselves.
    desk.Self().SetPosition(kZero);

    const Ray down{{0, 10, 0}, -kUp};
    // The ray passes through the trigger and is stopped by the desk; with a length of 7 it ends at
    // y = 3, above the desk.
    EXPECT_EQ(Physics::Raycast(down, 15).value().collider.Get(), &desk);
    EXPECT_FALSE(Physics::Raycast(down, 7));
    // Limited to the ground layer, the cast passes the desk. The distance is that of the sphere's
    // centre: 10 - 0.5 = 9.5.
    const CastHit ground = Physics::SphereCast(down, 0.5f, 15, {Layer::Ground}).value();
    EXPECT_EQ(ground.collider.Get(), &floor);
    EXPECT_NEAR(ground.point.y, 0, 0.01f);
    EXPECT_NEAR(ground.distance, 9.5f, 0.01f);
    // Unlike the ray, the overlap reports triggers too.
    EXPECT_THAT(Physics::OverlapSphere({0, 2.5f, 0}, 0.6f), ElementsAre(Ref<Collider>(desk), zone.Find<Collider>()));
    // Seen from above, the desk's corner at (1, 1) is 0.71 away, more than the radius, although it
    // is just 0.5 away along either axis.
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 1, 1.5f}, 0.6f), IsEmpty());
}

TEST_F(Contacts, ATapReachesAWorldButtonUnlessTheUiCoversIt) {
    const Camera& camera = Make("camera", {0, 1, -10}).Add<Camera>();
    std::vector<std::string> tapped;
    Object& thing = Zone("thing");
    thing.Add<WorldButton>().onTap.Add(thing, [&] { tapped.push_back(thing.name); });
    const auto tap = [&](const Vec3& point) {
        // Press and release are fed together; the input hands them out over the two frames that
        // follow.
        for (const bool held : {true, false}) Input::FeedPointer(Vec2(camera.WorldToScreen(point)), held);
        runtime.Frames(2);
    };
    tap({0, 1, 0});
    tap({2, 1, 0});
    AddShape(AddScreenCanvas(Make("ui")), "cover", Place::Fill(), {}).Self().Add<Button>();
    runtime.Frames();
    // The same point as the first tap, now under the cover. The second tap, 2 to the side, missed
    // a zone that reaches 1.
    tap({0, 1, 0});
    EXPECT_THAT(tapped, ElementsAre("thing"));
}

} // namespace
} // namespace Engine
