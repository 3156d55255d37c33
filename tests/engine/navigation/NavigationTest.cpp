/*
 * Checks path finding and walking agents on a floor split by a wall with one door. The fixture
 * lays out the scene, Send starts an agent towards a goal, and Reaches runs frames until it is
 * there or time is up. The tests change the scene by adding, hiding or destroying solids, and
 * expect the mesh and the agents to follow without being told.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

/// A floor of 40 by 40, parted along x = 0 by a wall with a door from z = 9 to 12.
struct Navigation : testing::Test {
    // The first piece spans z from -20 to 9 and the second from 12 to 20, which leaves the doorway
    // between them.
    Navigation() {
        AddGround(At(kZero), {40, 40});
        AddSolid(At({0, 0, -5.5f}), {0.4f, 1, 29});
        AddSolid(At({0, 0, 16}), {0.4f, 1, 8});
    }

    Object& At(const Vec3& position) {
        return runtime.Spawn([](Object&) {}).SetPosition(position);
    }
    // Fills the doorway exactly. The layer decides whether it blocks the way.
    Collider& Door(Layer layer) { return AddSolid(At({0, 0, 10.5f}), {0.4f, 1, 3}, layer); }
    NavAgent& Send(const Vec3& from, const Vec3& to) {
        auto& agent = At(from).Add<NavAgent>();
        agent.speed = 5;
        agent.SetDestination(to);
        return agent;
    }
    // At speed 5 an agent covers 60 units in the default 12 seconds, about twice the way from west
    // to east through the door.
    bool Reaches(NavAgent& agent, const Vec3& target, double seconds = 12) {
        return runtime.RunUntil([&] { return Distance(agent.Self().Position(), target) < 0.01f; }, seconds);
    }

    TestRuntime runtime;
    const Vec3 west{-10, 0, -3}, east{10, 0, -3};
};

TEST_F(Navigation, PathsAreTautAndFollowTheScenery) {
    NavMesh& mesh = NavMesh::Current();
    std::vector<Vec3> corners;
    EXPECT_TRUE(mesh.FindPath({-18, 0, -17}, {-2, 0, 18}, corners));
    EXPECT_EQ(corners.size(), 2u) << "across tiles in one line";
    EXPECT_TRUE(mesh.FindPath(west, east, corners));
    // Start, goal, and the two edges of the wall's end that the path bends around.
    EXPECT_EQ(corners.size(), 4u);
    // Half the wall's thickness, 0.2, plus a clearance of 0.5. The same clearance puts the edge of
    // the floor at 19.5 instead of 20.
    EXPECT_NEAR(std::abs(mesh.Nearest({0, 0, 0}).value().x), 0.7f, 0.13f);
    EXPECT_NEAR(mesh.Nearest({90, 0, 0}).value().x, 19.5f, 0.3f);
    // The nearest point is some 70 units away, beyond the limit of 50.
    EXPECT_FALSE(mesh.Nearest({90, 0, 0}, 50));

    // A barrier lets paths through unless the caller asks to avoid it, while a solid on the
    // default layer stops them all.
    Collider& door = Door(Layer::Barrier);
    EXPECT_TRUE(mesh.FindPath(west, east, corners));
    EXPECT_FALSE(mesh.FindPath(west, east, corners, Barriers::Avoid));
    door.SetLayer(Layer::Default);
    EXPECT_FALSE(mesh.FindPath(west, east, corners));
    // A failed search still gives a path, which ends on the near side of the wall.
    EXPECT_LT(corners.back().x, 0);
    door.Self().Hide();
    EXPECT_TRUE(mesh.FindPath(west, east, corners));
}

TEST_F(Navigation, EightAgentsReachTheirPlacesInAQueueAndMoveUp) {
    const auto place = [](size_t index) { return Vec3(8, 0, -8 + 1.7f * float(index)); };
    std::vector<NavAgent*> queue;
    for (size_t i = 0; i < 8; ++i) queue.push_back(&Send(west, place(i)));
    while (!queue.empty()) {
        // Once the front agent has left, every index is one lower, so each agent is sent one place
        // further up.
        for (size_t i = 0; i < queue.size(); ++i) queue[i]->SetDestination(place(i));
        for (size_t i = 0; i < queue.size(); ++i) ASSERT_TRUE(Reaches(*queue[i], place(i))) << i;
        queue.front()->SetDestination(west);
        queue.erase(queue.begin());
    }
}

TEST_F(Navigation, ACrowdGetsThroughADoorBothWaysAndNobodyThroughTheWall) {
    std::vector<std::pair<NavAgent*, Vec3>> walks;
    for (int i = 0; i < 60; ++i) {
        const float side = i % 2 ? 1 : -1;
        // Thirty agents share each goal, on the far side from where they start. All must end
        // within 0.01 of it, so those that have arrived may not push each other away.
        const Vec3 target = side * Vec3(5, 0, 0);
        walks.emplace_back(&Send({-side * Random::Range(2.0f, 9.0f), 0, Random::Range(0.0f, 18.0f)}, target), target);
    }
    for (int frame = 0; frame < 8 * 60; ++frame) {
        runtime.Frames();
        for (const auto& [agent, target] : walks) {
            const Vec3 at = agent->Self().Position();
            // Near the wall's middle line an agent has to be inside the doorway, whose centre is
            // at z = 10.5.
            ASSERT_TRUE(std::abs(at.x) > 0.5f || std::abs(at.z - 10.5f) < 1.2f) << at.x << " " << at.z;
        }
    }
    for (const auto& [agent, target] : walks) EXPECT_LT(Distance(agent->Self().Position(), target), 0.01f);
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent& one = Send({5, 0, -8}, {5, 0, 8});
    // Both walk the same line in opposite directions, so neither can arrive without one of them
    // stepping aside.
    NavAgent& other = Send({5, 0, 8}, {5, 0, -8});
    float nearest = 99;
    while (one.HasPath()) {
        runtime.Frames();
        nearest = std::min(nearest, Distance(one.Self().Position(), other.Self().Position()));
    }
    EXPECT_GT(nearest, 0.8f);
}

TEST_F(Navigation, AnAgentGoesOnAfterAStopAMoveAStationOnTopOfItAndAShutDoor) {
    Collider& door = Door(Layer::Default);
    NavAgent& agent = Send(west, east);
    runtime.Wait(0.5);
    agent.isStopped = true;
    const Vec3 seat{-8, 0.5f, 4};
    agent.Self().SetPosition(seat);
    AddSolid(At(Flat(seat)), {4, 2, 4});
    runtime.Wait(1);
    // While stopped, the agent is neither pushed out by the new solid nor drawn down to the floor.
    EXPECT_EQ(agent.Self().Position(), seat);

    // The agent now has to get out of the solid and walk on. The shut door ends its way on the
    // west side.
    agent.isStopped = false;
    runtime.Wait(8);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(agent.Self().Position().x, 0);
    // No new destination is given: the agent must remember the old one and set off once the way is
    // open.
    door.Self().Destroy();
    EXPECT_TRUE(Reaches(agent, east));
}

} // namespace
} // namespace Engine
