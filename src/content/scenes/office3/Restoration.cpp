#include "content/scenes/office3/Restoration.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office3/Office3Scene.h"

namespace Quillmont {

void BuildRestoration(Office3Scene& scene) {
    Object& room = scene.root.AddChild("restoration");
    AddFurniture(room, scene.layout.Station("workTable"), "stations/work_table");
    AddFurniture(room, scene.layout.Station("displayDesk"), "stations/display_desk");
}

} // namespace Quillmont
