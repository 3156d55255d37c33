#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Engine {
class MeshRenderer;
}

namespace Quillmont {

/// The colour variants of an office's surfaces, and the texture of its ground.
struct GameThemeDataHolder {
    explicit GameThemeDataHolder(const Data& data);

    std::map<std::string, std::vector<Color>> colours; ///< Tints by kind of surface; variants count from 1.
    std::string groundTexture;                         ///< A sprite's key; empty for none.
};

/// Colours the office in the variant that the key-value store chooses for it.
class GameThemeSetter final : public Component {
public:
    void SetTheme();

    std::vector<GameThemeDataHolder> _gameThemeDatas;
    std::multimap<std::string, Ref<MeshRenderer>> surfaces; ///< By kind.
    Ref<MeshRenderer> ground;
    int ThemeIndex = 1; ///< The variant in force.

private:
    void OnFirstFrame() override { SetTheme(); }
};

} // namespace Quillmont
