/*
 * Gathers the renderers that the theme setter colours: room floors under the shared key "floor",
 * walls under their own object's name. Children with no floor, and walls with no mesh, are passed
 * over, so not everything below the scenery must be a room.
 */
#include "content/scenes/office/Theme.h"

#include "engine/render/MeshRenderer.h"
#include "game/kernel/GameTheme.h"

namespace Quillmont {

void AddTheme(Object& scenery, std::string_view groundRoom) {
    auto& theme = scenery.Add<GameThemeSetter>();
    theme._gameThemeDatas = Data::Load("data/Themes.json").As<std::vector<GameThemeDataHolder>>();
    theme.ground = scenery.FindChild(std::string(groundRoom) + "/floor")->Get<MeshRenderer>();
    for (Object* room : scenery.Children()) {
        if (const auto floor = room->FindChild("floor")) theme.surfaces.emplace("floor", floor->Get<MeshRenderer>());
    }
    for (Object* wall : scenery.FindChild("walls")->Children()) {
        if (const auto mesh = wall->Find<MeshRenderer>()) theme.surfaces.emplace(wall->name, mesh);
    }
}

} // namespace Quillmont
