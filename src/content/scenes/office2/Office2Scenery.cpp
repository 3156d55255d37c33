#include "content/scenes/office2/Office2Scenery.h"

#include "content/layout/Scenery.h"
#include "content/templates/Signs.h"

namespace Quillmont {
namespace {

constexpr float kBackSignHeight = 4.2f;  ///< On the back wall, above the tallest shelves.
constexpr float kFrontSignHeight = 3.4f; ///< Over the front of an area that stands free.

struct Genre {
    const char* area;
    const char* words;
    Color face, edge;
};

constexpr Genre kGenres[] = {
    {"scienceArea", "SignScience", Color::Hex(0x22BDB4), Color::Hex(0x178A83)},
    {"magicArea", "SignMagic", Color::Hex(0x8E6CF0), Color::Hex(0x6446C4)},
    {"musicArea", "SignMusic", Color::Hex(0xFF6B5B), Color::Hex(0xC94A3D)},
    {"comicArea", "SignComic", Color::Hex(0xFFC933), Color::Hex(0xD19A12)},
};

/// A board in the genre's colour with its name, over each area.
void AddGenreSigns(Object& scenery, const OfficeLayout& layout) {
    Object& signs = scenery.AddChild("signs");
    for (const Genre& genre : kGenres) {
        const StationLayout area = layout.Station(genre.area);
        const Vec3 at = area.Point("sign");
        const bool onBackWall = at.z > area.position.z;
        AddWordSign(signs, genre.area, at + kUp * (onBackWall ? kBackSignHeight : kFrontSignHeight), genre.words,
                    genre.face, genre.edge);
    }
}

} // namespace

void BuildOffice2Scenery(Object& root) {
    const OfficeLayout layout("office2");
    AddGenreSigns(AddScenery(root, layout), layout);
}

} // namespace Quillmont
