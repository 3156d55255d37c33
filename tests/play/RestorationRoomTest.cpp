#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/zones/Unlockzone.h"
#include "play/Walker.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// The player arrives standing still where no price is asked: a zone under the spawn would take his cash from the
// first frame of every visit.
TEST(LibraryArrival, NoPriceZoneLiesUnderThePlayersSpawn) {
    Play play{{.scene = "Office3"}};
    play.Wait(1);
    const Vec3 spawn = Walker::FindPlayer()->Position();
    for (const Ref<Unlockzone>& zone : Scenes::FindAll<Unlockzone>(Hidden::Include)) {
        const Bounds area = zone->Self().Get<Collider>().WorldBounds();
        SCOPED_TRACE(zone->Self().Path());
        EXPECT_FALSE(spawn.x >= area.min.x && spawn.x <= area.max.x && spawn.z >= area.min.z && spawn.z <= area.max.z);
    }
}

} // namespace
} // namespace Quillmont
