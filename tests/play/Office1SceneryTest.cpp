/*
 * Builds just the scenery and the solid bodies of the stations, without a game running on top, and
 * asks the navigation mesh which places can be reached from the spawn point. The fixture spawns it
 * all and runs two frames before a test asks for a path. The tests then tell barriers that may be
 * crossed from walls that may not.
 */
#include <gtest/gtest.h>

#include "content/layout/Scenery.h"
#include "content/scenes/office1/Office1Scenery.h"
#include "engine/navigation/NavMesh.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

/// The scenery with the body of every station in place.
class Office1Scenery : public testing::Test {
protected:
    Office1Scenery() {
        runtime.Spawn([this](Object& root) {
            BuildOffice1Scenery(root);
            for (const StationLayout& station : layout.Stations()) {
                for (const Area& solid : station.solids) AddObstacle(root, station.name, solid);
            }
        });
        runtime.Frames(2);
    }

    bool Reaches(const Vec3& target, Barriers barriers) {
        constexpr float kCloseEnough = 0.6f;
        std::vector<Vec3> corners;
        NavMesh::Current().FindPath(layout.Point("spawn"), target, corners, barriers);
        // Only the path's end is flattened here, so a target's own height would count towards the
        // distance.
        return !corners.empty() && Distance(Flat(corners.back()), target) < kCloseEnough;
    }

    TestRuntime runtime;
    OfficeLayout layout{"office1"};
};

TEST_F(Office1Scenery, LeavesEveryZoneAndPointWithinThePlayersReach) {
    for (const StationLayout& station : layout.Stations()) {
        for (const char* zone : {"unlock", "send", "receive", "cash", "upgrade", "window", "repair", "bin", "brokenIn",
                                 "brokenOut", "fixedIn", "fixedOut", "helperIdle"}) {
            if (!station.HasZone(zone) || station.name == "elevator") continue;
            EXPECT_TRUE(Reaches(station.Zone(zone).center, Barriers::Avoid)) << station.name << " " << zone;
        }
    }
    for (const char* list : {"boosters", "vipTour", "cat", "bossTargets"}) {
        for (const Vec3& point : layout.Points(list)) {
            EXPECT_TRUE(Reaches(point, Barriers::Avoid)) << list << " " << point.x << " " << point.z;
        }
    }
}

TEST_F(Office1Scenery, LetsOnlyVisitorsOutAndNobodyIntoShutRooms) {
    for (const char* outside : {"customerSpawn", "customerExit"}) {
        // The pair belongs together: the way out exists for those who may cross barriers, and a
        // barrier is all that closes it to the others. The shut rooms below must stay out of reach
        // even with crossing allowed.
        EXPECT_TRUE(Reaches(layout.Point(outside), Barriers::Cross)) << outside;
        EXPECT_FALSE(Reaches(layout.Point(outside), Barriers::Avoid)) << outside;
    }
    for (const char* room : {"locker", "road"}) {
        EXPECT_FALSE(Reaches(layout.Room(room).area.center, Barriers::Cross)) << room;
    }
    // The staff walk into the joy room, whose packs are bought inside it.
    EXPECT_TRUE(Reaches(layout.Room("joy").area.center, Barriers::Avoid));
}

} // namespace
} // namespace Quillmont
