/*
 * Plays a seeded game with random input several times and compares the facts collected at the end,
 * so that a run is shown to depend on its seed and not on whether a picture was taken midway.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "play/Monkey.h"
#include "play/ObjectPaths.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// Where everything is after some senseless play, to the last bit.
std::vector<std::string> Outcome(uint64_t seed, bool lookHalfway) {
    Play play{{.cash = 2000, .runtime = {.seed = seed}}};
    Monkey monkey(play);
    monkey.PlayFor(8);
    if (lookHalfway) play.Screenshot(play.DataFolder() + "/halfway.png");
    monkey.PlayFor(8);

    // The draw comes after the play, so it also betrays a run that used up a different number of
    // random values while leaving the objects in the same places.
    std::vector<std::string> facts = {fmt::format("cash {}, next draw {}", play.Cash(), Random::Value())};
    for (const auto& [object, path] : AllObjects()) {
        const Vec3 at = object->Position();
        facts.push_back(fmt::format("{} {} at {} {} {}", path, object->IsActive(), at.x, at.y, at.z));
    }
    return facts;
}

TEST(Determinism, OneSeedGivesOneGameWhetherOrNotItIsDrawn) {
    const std::vector<std::string> first = Outcome(5, false);
    EXPECT_THAT(Outcome(5, true), testing::ContainerEq(first));
    // Without this, facts that ignored the seed would pass the comparison above.
    EXPECT_NE(Outcome(6, false), first);
}

} // namespace
} // namespace Quillmont
