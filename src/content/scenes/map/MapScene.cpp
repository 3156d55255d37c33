#include "content/scenes/map/MapScene.h"

#include "content/windows/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldButton.h"
#include "game/kernel/Revenue.h"
#include "game/map/Idlemoney.h"
#include "game/map/MapController.h"

namespace Quillmont {
namespace {

constexpr Vec3 kBuildingSize{10, 14, 10};

Object& AddBoard(Object& building, std::string name, float height) {
    const Canvas& canvas = AddWorldCanvas(building, std::move(name), {0, height, 0}, {220, 60});
    return canvas.Self().Hide();
}

OfficeBuilding& AddBuilding(Object& city, const Ref<OfficeBuildingProperties>& properties, int index, const Vec3& at) {
    Object& object = city.AddChild(properties->officeName, at);
    auto& building = object.Add<OfficeBuilding>();
    building.properties = properties;
    object.Add<BoxCollider>(kBuildingSize, Vec3(0, kBuildingSize.y / 2, 0));
    object.Add<WorldButton>().onTap.Add(building, &OfficeBuilding::OnTapped);
    building.boards[0] = AddBoard(object, "here", kBuildingSize.y + 4);
    building.boards[1] = AddBoard(object, "closed", kBuildingSize.y + 4);
    auto& idle = AddBoard(object, "idle", kBuildingSize.y + 8).Add<Idlemoney>();
    idle.building = building;
    idle.officeIndex = index;
    building.idleBtn = idle;
    return building;
}

void BuildOfficeMap(Object& root) {
    Object& controller = root.AddChild("controller");
    controller.Add<MapController>();
    controller.Add<Revenue>();
    root.AddChild("sun").Add<Light>();
    root.AddChild("camera", {40, 45, 0.3f}).SetLocalEuler({50, 0, 0}).Add<Camera>();

    Object& city = root.AddChild("city");
    const OfficeMapData& map = OfficeMapData::Load();
    for (int index = 0; index < int(map.offices.size()); ++index) {
        AddBuilding(city, map.offices[index], index, {40, 0, 40 + 22 * float(index)});
    }
}

} // namespace

void RegisterMapScene() {
    Scenes::Register(NameOf(SceneName::OfficeMap), BuildOfficeMap);
}

} // namespace Quillmont
