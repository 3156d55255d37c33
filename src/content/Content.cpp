#include "content/Content.h"

#include "content/scenes/office1/Office1Scene.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"

namespace Quillmont {

void RegisterContent() {
    Scenes::Register("Office1", BuildOffice1);
    Settings::Check();
}

void StartGame(std::string_view scene) {
    if (!scene.empty() && !Scenes::Has(scene)) throw BadSetting(fmt::format("--scene: there is no scene {}", scene));
    Scenes::Load(scene.empty() ? Scenes::NameAt(0) : scene);
    Settings::Check();
}

} // namespace Quillmont
