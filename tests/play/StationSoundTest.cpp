/*
 * Walks the player to zones of the office plan and reads which sounds were logged while he stayed
 * there, so what is heard depends on where he stands.
 */
#include <gmock/gmock.h>

#include "content/layout/OfficeLayout.h"
#include "engine/audio/Audio.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using testing::Contains;
using testing::Not;

TEST(StationSounds, AreHeardNearTheStationAndNotFromAfar) {
    Play play{{.cash = 100, .owned = {"desk1"}}};
    const OfficeLayout plan("office1");
    const auto heardAt = [&play](const Vec3& place, double seconds) {
        play.WalkTo(place);
        // Drops what was logged on the way, so only sounds from the stay are returned.
        Audio::TakeLog();
        play.Wait(seconds);
        return Audio::TakeLog();
    };
    const auto zone = [&plan](std::string_view station, std::string_view name) {
        return plan.Station(station).Zone(name).center;
    };

    EXPECT_THAT(heardAt(zone("printer1", "unlock"), 3), Contains("unlock"));
    EXPECT_THAT(heardAt(zone("printer1", "send"), 5), Contains("printer"));
    EXPECT_THAT(heardAt(zone("desk1", "receive"), 3), Contains("typing"));
    // Sets the printer going just before the walk away, so its silence at desk3 comes from
    // distance.
    heardAt(zone("printer1", "send"), 2);
    EXPECT_THAT(heardAt(zone("desk3", "receive"), 3), Not(Contains("printer")));
}

} // namespace
} // namespace Quillmont
