#include "game/kernel/GameTheme.h"

#include "engine/platform/Store.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

GameThemeDataHolder::GameThemeDataHolder(const Data& data) : groundTexture(data.Get<std::string>("groundTexture", "")) {
    for (const auto& [material, variants] : data["colours"].Members()) {
        colours[material] = variants.As<std::vector<Color>>();
    }
}

void GameThemeSetter::SetTheme() {
    const OfficeName office = CurrentOffice().officeInitData->officeName;
    if (office == OfficeName::Office1) ThemeIndex = Store::GetInt("NewYorkTheme", 1);
    if (office == OfficeName::Office2) ThemeIndex = Store::GetInt("ChinaTheme", 4);

    const GameThemeDataHolder& theme = _gameThemeDatas.at(Store::GetInt("ThemeIndex"));
    for (const auto& [name, variants] : theme.colours) {
        if (ThemeIndex >= 1 && ThemeIndex <= std::ssize(variants)) materials.at(name)->color = variants[ThemeIndex - 1];
    }
    if (groundMaterial && !theme.groundTexture.empty()) groundMaterial->texture = Sprite(theme.groundTexture);
}

} // namespace Quillmont
