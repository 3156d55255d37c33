/*
 * Shakes chains of jointed links with turns, stalls, teleports, growth and relinking, and checks
 * that the joints hold. The tests disturb a chain frame by frame and measure it with two helpers:
 * how far the top has strayed sideways from the bottom, and how far the two anchors of a joint
 * have parted.
 */
#include <gtest/gtest.h>

#include "support/TestChain.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

float TopOffset(const TestChain& chain) {
    return glm::length(Flat(chain.links.back()->Position() - chain.links.front()->Position()));
}

// Compares both anchors of a joint in world space, for each link but the first; a chain of one
// link gives 0.
float WidestGap(const TestChain& chain) {
    float gap = 0;
    for (size_t i = 1; i < chain.links.size(); ++i) {
        const Joint& joint = chain.links[i]->Get<Joint>();
        const Vec3 below = joint.ConnectedBody()->Self().ToWorld(joint.connectedAnchor);
        gap = std::max(gap, Distance(below, chain.links[i]->ToWorld(joint.anchor)));
    }
    return gap;
}

TEST(JointChain, SwaysOnATurnSettlesUprightAndNeverComesApart) {
    for (const int count : {1, 2, 5, 20, 50, 108}) {
        SCOPED_TRACE(count);
        TestRuntime runtime;
        TestChain chain(count);
        runtime.Wait(0.2);

        float sway = 0;
        for (int frame = 0; frame < 240; ++frame) {
            chain.Drive();
            if (frame == 200) chain.carrier.SetPosition({300, 0, 0});
            // Frames 49, 99, 149 and 199 last a whole second, so the chain has to stand a stall
            // without parting.
            Runtime::Current().Frame(frame % 50 == 49 ? 1 : 1.0 / 60);
            sway = std::max(sway, TopOffset(chain));
            ASSERT_LT(WidestGap(chain), 1e-3f);
            ASSERT_GT(chain.links.back()->Up().y, 0.7f);
        }
        // The bound grows with the chain; for a single link it is 0, which a sway of 0 still
        // meets.
        EXPECT_GE(sway, 0.03f * TestChain::kSpacing * float(count - 1));
        runtime.Wait(6);
        EXPECT_LT(TopOffset(chain), 0.02f);
    }
}

TEST(JointChain, IsRelinkedWhileItSways) {
    TestRuntime runtime;
    TestChain chain(3);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 3 == 0) chain.Grow();
        chain.Drive();
        runtime.Frames();
    }
    // The upper link is tied to the lower one before the link between them goes. The list drops
    // that link too, since WidestGap visits its entries and the expected height counts them.
    chain.links[6]->Get<Joint>().Connect(chain.links[4]->Get<RigidBody>());
    chain.links[5]->Destroy();
    chain.links.erase(chain.links.begin() + 5);
    runtime.Wait(5);
    EXPECT_LT(WidestGap(chain), 1e-3f);
    EXPECT_NEAR(chain.links.back()->Position().y, TestChain::kSpacing * float(chain.links.size() - 1), 0.01f);
}

TEST(JointChain, KeepsThePlaceOfALinkThatIsStillOnItsWay) {
    TestRuntime runtime;
    TestChain chain(4);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 flying{5, float(frame), 0};
        chain.links[2]->SetPosition(flying);
        runtime.Frames();
        // Placed anew before each frame, the link must stay exactly there; once that stops, its
        // joint has 0.2 s to pull it in.
        EXPECT_EQ(chain.links[2]->Position(), flying);
    }
    EXPECT_LT(TopOffset(chain), 1e-3f);
    runtime.Wait(0.2);
    EXPECT_LT(WidestGap(chain), 1e-3f);
}

} // namespace
} // namespace Engine
