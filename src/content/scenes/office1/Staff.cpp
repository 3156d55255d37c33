#include "content/scenes/office1/Staff.h"

#include "content/layout/Scenery.h"
#include "content/templates/Figure.h"
#include "content/templates/Helpers.h"
#include "engine/ui/EdgeMarker.h"
#include "game/stacks/Zone.h"
#include "game/staff/BoxZoneHelper.h"
#include "game/staff/HRRoom.h"
#include "game/staff/Helper.h"

namespace Quillmont {
namespace {

constexpr Vec3 kTowardsCamera{0, 180, 0};
constexpr Vec3 kSeatSize{1, 2, 1};
constexpr Vec3 kCandidateRoom{1.4f, 4.4f, 1.4f}; ///< Round one who waits, from his feet up to his head and down.
constexpr float kLineLength = 5;

void AddHrRoom(Office1Scene& scene) {
    const StationLayout layout = scene.layout.Station("hr");
    AddFurniture(scene.root, layout, "stations/hr_desk");

    Object& root = scene.root.AddChild("hr_room");
    const Area planter = layout.solids.at(1);
    AddModel(AddObstacle(root, "planter", planter)
                 .AddChild("model")
                 .SetLocalEuler({0, 90, 0})
                 .SetLocalScale({planter.size.y / 2, 1, 1}),
             "stations/planter");
    AddFigure(root.AddChild("clerk", layout.Point("clerk")).SetEuler(kTowardsCamera), "hr_clerk", "clerk");

    auto& room = root.Add<HRRoom>();
    room._helper = {"helper", BuildPaperHelper};
    room.hiredSpawn = root.AddChild("hired", layout.Point("hiredSpawn"));
    room.outSpawnPoint = root.AddChild("first line", layout.Point("wait1")).SetEuler(kTowardsCamera);
    room.outSpawnPoint2 = root.AddChild("second line", layout.Point("wait2")).SetEuler(kTowardsCamera);
    // Edge markers keep off the candidates, who wait in two lines of five behind these points, and off the clerk.
    Bounds waiting = Bounds::Around(layout.Point("clerk"), kCandidateRoom);
    for (const char* line : {"wait1", "wait2"}) {
        waiting.Include(Bounds::Around(layout.Point(line), kCandidateRoom));
        waiting.Include(Bounds::Around(layout.Point(line) + kForward * kLineLength, kCandidateRoom));
    }
    root.Add<MarkerObstacle>().box = waiting;
    scene.model.hrRoom = room;
}

void AddVipLounge(Office1Scene& scene) {
    const StationLayout layout = scene.layout.Station("vip");
    AddFurniture(scene.root, layout, "stations/vip_lounge");
    // The ring's own volume is off from the booster's start until he is back, so he needs another to arrive in.
    AddTrigger(scene.model.VIPHelperZone->Self().AddChild("seat"), kSeatSize);

    scene.model.envPointsParent = scene.root.AddChild("vip_tour");
    for (const Vec3& stop : scene.layout.Points("vipTour")) scene.model.envPointsParent->AddChild("stop", stop);

    // At rest he faces the way that his parent does.
    Object& lounge = scene.root.AddChild("vip", layout.Point("seat")).SetEuler(kTowardsCamera);
    BuildVipHelper(lounge.AddChild("vip_helper"));
}

} // namespace

void BuildStaff(Office1Scene& scene) {
    scene.office1.takeAwayHelperFactory.recipe = {
        "take_away_helper", [](Object& root) {
            BuildTakeAwayHelper(root);
            root.Get<Helper>().takeAwayPrinters = {"printer_100", "printer_1500"};
        }};
    scene.office1.boxZoneBoxZoneHelperFactory.recipe = {"binding_helper", [](Object& root) {
                                                            BuildBoxZoneHelper(root);
                                                            root.Get<BoxZoneHelper>().bookHallPrinter =
                                                                "printer_5k_part2";
                                                        }};
    scene.office1.storageHelperFactory.recipe = {"storage_helper", BuildStorageHelper};
    scene.model.storageHelperFactory = scene.office1.storageHelperFactory;
    AddHrRoom(scene);
    AddVipLounge(scene);
}

} // namespace Quillmont
