/*
 * Checks that a ParticleFlow brings its live particles to the object it follows, even when that
 * object moves after Stop.
 */
#include "packages/particles/ParticleFlow.h"

#include "engine/render/ParticleSystem.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

TEST(ParticleFlow, DrawsLiveParticlesToTheFollowedObjectWithoutOvershooting) {
    TestRuntime runtime;
    auto& flow = runtime.Spawn([](Object& root) { root.Add<ParticleFlow>(); }).Get<ParticleFlow>();
    auto& system = flow.Self().Get<ParticleSystem>();
    Object& purse = runtime.Spawn([](Object&) {});
    system.effect.burst = 10;
    // So fast that a step not cut off at the target would land far beyond it.
    flow.fieldsSO.m_Velocity = 1000;

    flow.Play(purse, 1);
    flow.Play(Vec3(-9, 0, 0), 2);
    runtime.Wait(0.5);
    flow.Stop();
    purse.SetPosition({4, 1, 0});
    runtime.Frames();

    // Two is the count of the latest Play, not the effect's burst of 10.
    ASSERT_EQ(system.Particles().size(), 2);
    for (const Particle& particle : system.Particles()) EXPECT_LT(Distance(particle.position, purse.Position()), 0.1f);
}

} // namespace
} // namespace Corvex
