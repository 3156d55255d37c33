#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Engine {
struct Material;
}

namespace Quillmont {

/// The colour variants of a room's materials, and the texture of its ground.
struct GameThemeDataHolder {
    explicit GameThemeDataHolder(const Data& data);

    std::map<std::string, std::vector<Color>> colours; ///< By material; variants count from 1.
    std::string groundTexture;                         ///< A sprite's key; empty for none.
};

/// Colours the office in the variant that the key-value store chooses for it.
class GameThemeSetter final : public Component {
public:
    void SetTheme();

    std::vector<GameThemeDataHolder> _gameThemeDatas;
    std::map<std::string, std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> groundMaterial;
    int ThemeIndex = 1; ///< The variant in force.

private:
    void OnFirstFrame() override { SetTheme(); }
};

} // namespace Quillmont
