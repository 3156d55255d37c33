#include "content/scenes/office2/Office2Scenery.h"

#include "content/layout/Scenery.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/notices/InternetConnectionChecker.h"

namespace Quillmont {

void BuildOffice2Scenery(Object& root) {
    const OfficeLayout layout("office2");
    Object& scenery = root.AddChild("scenery");
    auto& sun = scenery.AddChild("sun").Add<Light>();
    sun.color = sun.white = InternetConnectionChecker::kDaylight;
    AddRooms(scenery, layout);
    AddWalls(scenery, layout);
    AddGrounds(scenery, layout);
    MakeStatic(scenery);
}

} // namespace Quillmont
