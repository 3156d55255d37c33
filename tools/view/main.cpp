// quillmont-view: draws models side by side into a PNG, and lists them in the same order with their sizes.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/render/Model.h"
#include "engine/render/Portrait.h"

using namespace Engine;

namespace {

constexpr PortraitView kGameView{.yaw = 0, .pitch = 52};
constexpr glm::ivec4 kBackground{0xD2, 0xEB, 0xF9, 0xFF};

/// A name that ends in '/' or '*' stands for all keys that start with it.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        if (!name.ends_with('/') && !name.ends_with('*')) {
            // A full key is passed on unchecked, and a key named twice is drawn twice.
            keys.push_back(name);
            continue;
        }
        // A name without a star is kept whole, because `find` then gives `npos`: people/ stays
        // people/, while stations/desk* becomes stations/desk.
        const std::string prefix = name.substr(0, name.find('*'));
        std::ranges::copy_if(Assets::List("models", ".json"), std::back_inserter(keys),
                             [&](const std::string& key) { return key.starts_with(prefix); });
    }
    return keys;
}

Bitmap ContactSheet(const std::vector<std::string>& keys, const PortraitView& view, int cell, int columns) {
    // The row count is rounded up, so 10 keys in 4 columns take 3 rows, and a cell of 256 gives a
    // sheet of 1024 by 768. `columns` must be at least 1 for the division.
    Bitmap sheet = Bitmap::Filled(cell * glm::ivec2(columns, (int(keys.size()) + columns - 1) / columns), kBackground);
    for (int index = 0; index < int(keys.size()); ++index)
        Guard([&] {
            const glm::ivec2 place(index % columns, index / columns);
            const Mesh& mesh = *Model::Load(keys[index]).whole;
            const Vec3 size = mesh.LocalBounds().Size();
            // Places count from 0 but are printed from 1: index 5 in 4 columns is row 2, column 2.
            fmt::print("row {} column {}: {}, {} triangles, {:.2f} x {:.2f} x {:.2f}\n", place.y + 1, place.x + 1,
                       keys[index], mesh.Triangles(), size.x, size.y, size.z);
            sheet.Overlay(PaintPortrait(mesh, view, glm::ivec2(cell)), place * cell);
        });
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    std::string file;
    std::vector<std::string> names;
    PortraitView view;
    int cell = 256, columns = 0;
    CLI::App app("Draws models side by side into a PNG.");
    app.add_option("file", file, "The PNG to write")->required();
    app.add_option("models", names, "Keys, or beginnings of keys: people/ or 'stations/desk*'")->required();
    // CLI11 applies options in the order they are registered here, so `--yaw` and `--pitch` still
    // override their part of this view, wherever they stand on the command line.
    app.add_flag_callback(
        "--game", [&] { view = kGameView; }, "From the game camera's angle");
    app.add_option("--yaw", view.yaw, "Degrees away from straight in front");
    app.add_option("--pitch", view.pitch, "Degrees from above");
    app.add_option("--cell", cell, "Pixels for each model")->check(CLI::Range(16, 4096));
    // The range starts at 1, which leaves 0 free to mean that no number was given.
    app.add_option("--columns", columns)->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    const Runtime runtime;
    Guard([&] {
        const std::vector<std::string> keys = Expand(names);
        if (keys.empty()) Raise("no model has such a key");
        // Makes the sheet roughly square: 10 keys give 4 columns. With at least one key the result
        // is never 0.
        if (columns == 0) columns = int(std::ceil(std::sqrt(keys.size())));
        ContactSheet(keys, view, cell, columns).SavePng(file);
    });
    return Errors::Count() == 0 ? 0 : 1;
}
