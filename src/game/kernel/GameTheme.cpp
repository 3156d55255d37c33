/*
 * Tints the office's surfaces and, if the theme names a ground texture, gives the ground a new
 * material.
 */
#include "game/kernel/GameTheme.h"

#include "engine/platform/Store.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

GameThemeDataHolder::GameThemeDataHolder(const Data& data) : groundTexture(data.Get<std::string>("groundTexture", "")) {
    for (const auto& [kind, variants] : data["colours"].Members()) {
        colours[kind] = variants.As<std::vector<Color>>();
    }
}

void GameThemeSetter::SetTheme() {
    const OfficeName office = CurrentOffice().officeInitData->officeName;
    // Each of these offices has its own stored choice and default; for any other office ThemeIndex
    // keeps its value.
    if (office == OfficeName::Office1) ThemeIndex = Store::GetInt("NewYorkTheme", 1);
    if (office == OfficeName::Office2) ThemeIndex = Store::GetInt("ChinaTheme", 4);

    const GameThemeDataHolder& theme = _gameThemeDatas.at(Store::GetInt("ThemeIndex"));
    for (const auto& [kind, surface] : surfaces) {
        const std::vector<Color>& variants = theme.colours.at(kind);
        // Choices count from 1: 4 takes variants[3], and with only three variants the surface
        // keeps its tint.
        if (ThemeIndex >= 1 && ThemeIndex <= std::ssize(variants)) surface->SetTint(variants[ThemeIndex - 1]);
    }
    if (!theme.groundTexture.empty()) {
        ground->SetMaterial(std::make_shared<Material>(Material{.texture = Sprite(theme.groundTexture)}));
    }
}

} // namespace Quillmont
