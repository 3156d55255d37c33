/*
 * Checks that a component pool parks and reuses its objects, also across a scene change, and what
 * Unload destroys.
 */
#include "packages/pools/ComponentPoolSO.h"

#include "support/TestRuntime.h"

namespace Corvex {
namespace {

class Coin final : public Component {};

TEST(ComponentPool, HandsParkedObjectsBackInReverseEvenAfterASceneChange) {
    TestRuntime runtime;
    Scenes::Register("next", [](Object&) {});
    ComponentPoolSO<Coin> pool("coins", {{"coin", [](Object& root) { root.Add<Coin>(); }}});
    pool.Prewarm(2);
    // Asking for two again adds nothing, as two are parked already.
    pool.Prewarm(2);
    EXPECT_EQ(pool.PoolRoot().Children().size(), 2u);

    const auto coins = pool.RequestMany(3);
    for (const Ref<Coin>& coin : coins) coin->Self().SetParent(nullptr);
    pool.Return(coins);
    EXPECT_FALSE(coins[0]->Self().IsActive());
    coins[2]->Self().Destroy();
    runtime.Frames();
    Scenes::Load("next");

    // coins[2] was returned last and would be next, but it is destroyed, so the pool passes over
    // it to coins[1].
    EXPECT_EQ(&pool.Request(), coins[1].Get());
    EXPECT_TRUE(coins[1]->Self().IsActiveInHierarchy());

    // Taken out from under the pool, this coin survives Unload, while the parked coins[0] does
    // not.
    coins[1]->Self().SetParent(nullptr);
    pool.Unload();
    runtime.Frames();
    EXPECT_FALSE(coins[0]);
    EXPECT_TRUE(coins[1]);
}

} // namespace
} // namespace Corvex
