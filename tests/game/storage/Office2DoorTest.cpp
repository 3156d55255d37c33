/*
 * Sends named bodies in and out of the trigger of a sliding door and reads from the local x of the
 * glass whether it is open. The door keeps the name of its opener and closes when that body
 * leaves, while a body tagged "Sumo" is ignored. The waits of 0.5 s outlast the slide of 0.2 s, so
 * the glass has come to rest when it is measured.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/bookstore/Office2Door.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

constexpr Vec3 kOutside{20, 0, 0};

struct StoreDoor : testing::Test {
    StoreDoor()
        : door(run.Spawn([](Object& root) {
                      AddTrigger(root, {4, 3, 4});
                      auto& door = root.Add<Office2Door>();
                      door.door = root.AddChild("glass");
                      door.moveScale = 2;
                      door.duration = 0.2f;
                  })
                   .Get<Office2Door>()) {}

    Object& Body(std::string name, std::string tag = {}) {
        Object& body = run.Spawn([](Object& root) { AddWalkerBody(root); });
        body.name = std::move(name);
        body.tag = std::move(tag);
        body.SetPosition(kOutside);
        return body;
    }
    float GlassX() const { return door.door->LocalPosition().x; }

    // Must stay above the door, since the constructor spawns the door through it.
    TestRuntime run;
    Office2Door& door;
};

TEST_F(StoreDoor, TheGuardNeverOpensItAndItClosesWhenItsOpenerLeaves) {
    Object& guard = Body("guard", "Sumo");
    guard.SetPosition(kZero);
    run.Wait(0.5);
    EXPECT_EQ(GlassX(), 0);
    EXPECT_TRUE(door.firstPerson.empty());

    Object& first = Body("first");
    Object& second = Body("second");
    first.SetPosition(kZero);
    run.Wait(0.5);
    EXPECT_FLOAT_EQ(GlassX(), 2);
    EXPECT_EQ(door.firstPerson, "first");

    second.SetPosition(kZero);
    guard.SetPosition(kOutside);
    run.Wait(0.5);
    EXPECT_EQ(door.firstPerson, "first") << "another body leaving closes nothing";

    // The door shuts behind its opener even with someone inside, who opens it again at the next step.
    first.SetPosition(kOutside);
    // Shorter than one slide: the name has already passed to the second body, while the glass is
    // not measured until later.
    run.Wait(0.1);
    EXPECT_EQ(door.firstPerson, "second");
    run.Wait(0.5);
    EXPECT_FLOAT_EQ(GlassX(), 2);

    // Changed while the door stands open at 2. It still closes to 0, and the next opening goes the
    // other way, to -2.
    door.leftToRight = false;
    second.SetPosition(kOutside);
    run.Wait(0.5);
    EXPECT_FLOAT_EQ(GlassX(), 0);
    second.SetPosition(kZero);
    run.Wait(0.5);
    EXPECT_FLOAT_EQ(GlassX(), -2);
}

} // namespace
} // namespace Quillmont
