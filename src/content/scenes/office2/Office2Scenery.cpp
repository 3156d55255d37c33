#include "content/scenes/office2/Office2Scenery.h"

#include "content/layout/Scenery.h"
#include "content/templates/Signs.h"

namespace Quillmont {
namespace {

/// The middle of an area's name board: it stands on the board of the area's level sign, which is at the same place and
/// reaches 4.15 up, and would hide the lower half of a name hung any lower.
constexpr float kSignHeight = 4.9f;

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
        AddWordSign(signs, genre.area, area.Point("sign") + kUp * kSignHeight, genre.words, genre.face, genre.edge);
    }
}

} // namespace

void BuildOffice2Scenery(Object& root) {
    const OfficeLayout layout("office2");
    AddGenreSigns(AddScenery(root, layout), layout);
}

} // namespace Quillmont
