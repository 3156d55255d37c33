/*
 * Plays particle effects on the test runtime and checks how many particles live, where they appear
 * and how a force field moves them. Most of the effects are short JSON texts parsed on the spot;
 * the last test goes through the ones listed in the assets.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

struct ParticleSystemTest : testing::Test {
    ParticleSystem& Add(std::string_view effect) {
        return Scenes::Root().AddChild("effect").Add<ParticleSystem>(ParticleEffect(Data::Parse(effect, "effect")));
    }

    TestRuntime runtime;
};

TEST_F(ParticleSystemTest, KeepsToItsMaximumAndLetsLiveParticlesOutlastAStop) {
    ParticleSystem& system = Add(R"({"loop": true, "rate": 60, "lifetime": 2})");
    // Half a second at a rate of 60 would give 30 particles, so the limit of 20 is what holds the
    // count.
    system.maxParticles = 20;
    system.Play();
    runtime.Wait(0.5);
    EXPECT_EQ(system.Particles().size(), 20u);
    // With the limit gone, the next half second adds 30 to the 20.
    system.maxParticles = std::numeric_limits<int>::max();
    runtime.Wait(0.5);
    system.Stop();
    runtime.Wait(0.5);
    // The oldest particles are at most 1.5 seconds old here, short of their lifetime of 2, so all
    // 50 outlast the stop.
    EXPECT_NEAR(system.Particles().size(), 50, 1);
    runtime.Wait(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsWhereItIsPlacedAfterBeingShownAndAgainWhenShownAnew) {
    ParticleSystem& system = Add(R"({"playWhenShown": true, "burst": 5})");
    for (const Vec3& place : {Vec3(3, 0, 0), Vec3(0, 0, 8)}) {
        // The place is set after Show, so the burst must wait for a frame; one made inside Show
        // would appear at the old place.
        system.Self().Show().SetPosition(place);
        runtime.Frames(3);
        // Exactly five in the second round too: none from the first may be left over.
        ASSERT_EQ(system.Particles().size(), 5u);
        EXPECT_EQ(system.Particles()[0].position, place);
        system.Self().Hide();
    }
}

TEST_F(ParticleSystemTest, AForceFieldPullsMovedParticlesWithinItsReachInGameTime) {
    ParticleSystem& system = Add(R"({"burst": 2, "lifetime": 9})");
    system.forceField = system.Self().Add<ForceField>();
    system.forceField->endRange = 5;
    system.forceField->gravity = 2;
    system.Play();
    // Moved after Play, since the burst has to exist first. One particle lies within the range of
    // 5, the other beyond it.
    system.Particles()[0].position = {4, 0, 0};
    system.Particles()[1].position = {6, 0, 0};
    runtime.Wait(1);
    Time::SetScale(0);
    runtime.Frames(60);
    // From rest, a pull of 2 over one second moves a particle by 2 / 2 = 1, from 4 to 3. The 60
    // frames at time scale 0 must add nothing.
    EXPECT_NEAR(system.Particles()[0].position.x, 3, 0.05f);
    EXPECT_EQ(system.Particles()[1].position.x, 6);
}

TEST_F(ParticleSystemTest, EveryShippedEffectEmits) {
    for (const std::string& key : Assets::List("effects", ".json")) {
        ParticleSystem& system = AddEffect(Scenes::Root().AddChild(key), key);
        system.Play();
        EXPECT_TRUE(runtime.RunUntil([&] { return !system.Particles().empty(); }, 2)) << key;
    }
}

} // namespace
} // namespace Engine
