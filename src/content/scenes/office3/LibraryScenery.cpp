#include "content/scenes/office3/LibraryScenery.h"

#include "content/layout/Scenery.h"
#include "content/templates/Signs.h"

namespace Quillmont {
namespace {

constexpr float kSignHeight = 5.3f; ///< On the back wall, over the tall shelves.
constexpr Vec3 kDoorSign{0, 4.2f, -12.3f};

struct Group {
    const char* shelves;
    const char* words;
    Color face, edge;
};

constexpr Group kGroups[] = {
    {"shelvesScience", "SignScience", Color::Hex(0x22BDB4), Color::Hex(0x178A83)},
    {"shelvesMusic", "SignMusic", Color::Hex(0xFF6B5B), Color::Hex(0xC94A3D)},
    {"shelvesMagic", "SignMagic", Color::Hex(0x8E6CF0), Color::Hex(0x6446C4)},
};

/// The name of each shelf group above its place, and the library's own over the door.
void AddSigns(Object& scenery, const OfficeLayout& layout) {
    Object& signs = scenery.AddChild("signs");
    for (const Group& group : kGroups) {
        const Vec3 at = layout.Station(group.shelves).position;
        AddWordSign(signs, group.shelves, {at.x, kSignHeight, at.z + 1.2f}, group.words, group.face, group.edge);
    }
    AddWordSign(signs, "library", kDoorSign, "SignLibrary", Color::Hex(0x2E8B6A), Color::Hex(0x1F6B50));
}

} // namespace

void BuildLibraryScenery(Object& root) {
    const OfficeLayout layout("office3");
    AddSigns(AddScenery(root, layout), layout);
}

} // namespace Quillmont
