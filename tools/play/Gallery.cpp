/*
 * Paints models straight to pictures, and windows by opening them in real games. The names are
 * filtered first, and each one admitted adds its file to the list that is returned. Models are
 * painted at once, while windows are gathered and painted together, because the driver's own game
 * has to stop for them.
 */
#include "play/Gallery.h"

#include "content/windows/WindowRegistry.h"
#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/render/Model.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Scenes.h"
#include "game/office/GameController.h"

namespace Quillmont {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kModelPictureSize{384, 384};
constexpr glm::ivec4 kBackground{0xD2, 0xEB, 0xF9, 0xFF};
constexpr const char* kLanguages[] = {"English", "Persian"};
constexpr double kSettleSeconds = 1;

struct WindowPicture {
    WindowSample sample;
    std::string language;
    std::string file;
};

/// Hair and clothes only add to the parts of a figure, so they are shown on the bare rig.
SharedMesh MeshOf(const std::string& key) {
    // A first part with an "into" marks a model that is worn on a figure. For it a small model
    // description is put together, with the rig first and the piece after it. The doubled braces
    // stand for single ones in the formatted text.
    const auto parts = Data::Load("models/" + key + ".json").Get("parts", std::vector<Data>());
    if (parts.empty() || !parts.front().Has("into")) return Model::Load(key).whole;
    const std::string worn = fmt::format(R"({{"parts": [{{"model": "people/rig"}}, {{"model": "{}"}}]}})", key);
    return Model::Read(Data::Parse(worn, key)).whole;
}

void PaintModel(const std::string& key, const std::string& file) {
    Bitmap picture = Bitmap::Filled(kModelPictureSize, kBackground);
    picture.Overlay(PaintPortrait(*MeshOf(key), {}, kModelPictureSize), {0, 0});
    picture.SavePng(file);
}

/// Returns how many errors the window's game caught.
int PaintWindow(const WindowPicture& picture, PlayOptions options) {
    options.settings["language"] = picture.language;
    Driver game(options);
    game.Start();
    game.Wait(kSettleSeconds);
    Guard([&] { picture.sample.open(); });
    game.Wait(picture.sample.seconds);
    game.Screenshot(picture.file);
    game.Quit();
    // Counted after quitting, so errors from the shutdown are included; the driver keeps its count
    // without a runtime.
    return game.ErrorCount();
}

void PaintWindows(Driver& driver, const std::vector<WindowPicture>& pictures) {
    const PlayOptions& own = driver.Options();
    const fs::path scratch = fs::path(own.runtime.dataFolder) / "gallery-scratch";
    PlayOptions options = SampleSave();
    // The windows open over the office that the driver is in, or else over the first one.
    if (Scenes::Find<GameControllerBase>()) options.scene = Scenes::CurrentName();
    options.settings = own.settings;
    options.runtime = own.runtime;
    options.runtime.dataFolder = scratch;

    std::vector<std::string> faulty;
    // Each picture boots a runtime of its own, so they are made in the gap where the driver has
    // none.
    driver.RestartAround([&] {
        for (const WindowPicture& picture : pictures) {
            if (PaintWindow(picture, options) > 0) faulty.push_back(picture.file);
            // The next window then starts from the sample save alone, without anything that this
            // game stored.
            fs::remove_all(scratch);
        }
    });
    // Raised only now, so that one faulty window does not keep the others from being painted, and
    // the driver's game is running again.
    if (!faulty.empty()) Raise("errors were caught in {} windows, the first being {}", faulty.size(), faulty.front());
}

} // namespace

PlayOptions SampleSave() {
    return {.cash = 1250, .gems = 12, .tickets = 3};
}

std::vector<std::string> PaintGallery(Driver& driver, const fs::path& folder, std::string_view filter) {
    fs::create_directories(folder);
    std::vector<std::string> files;
    const auto admit = [&](std::string name) {
        if (name.find(filter) == name.npos) return false;
        // Keys may hold a slash, which would otherwise name a folder that does not exist:
        // "people/rig" is written to "model-people-rig.png".
        std::ranges::replace(name, '/', '-');
        files.push_back(folder / (name + ".png"));
        return true;
    };

    for (const std::string& key : Assets::List("models", ".json")) {
        if (admit("model-" + key)) Guard([&] { PaintModel(key, files.back()); });
    }
    std::vector<WindowPicture> windows;
    for (const WindowSample& sample : WindowSamples()) {
        for (const char* language : kLanguages) {
            if (admit(fmt::format("window-{}-{}", sample.name, language)))
                windows.push_back({sample, language, files.back()});
        }
    }
    if (!windows.empty()) PaintWindows(driver, windows);
    return files;
}

} // namespace Quillmont
