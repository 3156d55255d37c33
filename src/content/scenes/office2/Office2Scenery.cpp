#include "content/scenes/office2/Office2Scenery.h"

#include "content/layout/Scenery.h"
#include "content/templates/Signs.h"

namespace Quillmont {
namespace {

/// The middle of an area's name board: it stands on the board of the area's level sign, which is at the same place and
/// reaches 4.15 up, and would hide the lower half of a name hung any lower.
constexpr float kSignHeight = 4.9f;

struct Genre {
    BookTypeOffice1 type;
    const char* area;
    const char* words;
    Color face, edge;
    bool onTheWall; ///< Else it hangs over the area's front, and comes with the area.
};

constexpr Genre kGenres[] = {
    {BookTypeOffice1::ScienceBook, "scienceArea", "SignScience", Color::Hex(0x22BDB4), Color::Hex(0x178A83), true},
    {BookTypeOffice1::MagicBook, "magicArea", "SignMagic", Color::Hex(0x8E6CF0), Color::Hex(0x6446C4), true},
    {BookTypeOffice1::MusicBook, "musicArea", "SignMusic", Color::Hex(0xFF6B5B), Color::Hex(0xC94A3D), true},
    {BookTypeOffice1::ComicBook, "comicArea", "SignComic", Color::Hex(0xFFC933), Color::Hex(0xD19A12), false},
};

void AddName(Object& parent, const Genre& genre, const Vec3& sign) {
    AddWordSign(parent, genre.area, sign + kUp * kSignHeight, genre.words, genre.face, genre.edge);
}

/// A board in the genre's colour with its name over each area along the back wall. A front area's hangs in the air
/// and would cover its offer on the floor, so it comes with the area, over the area's own level sign.
void AddGenreSigns(Object& scenery, const OfficeLayout& layout) {
    Object& signs = scenery.AddChild("signs");
    for (const Genre& genre : kGenres) {
        if (genre.onTheWall) AddName(signs, genre, layout.Station(genre.area).Point("sign"));
    }
}

} // namespace

void AddAreaName(Object& area, BookTypeOffice1 genre, const Vec3& sign, const Quat& areaTurn) {
    for (const Genre& each : kGenres) {
        if (each.type != genre || each.onTheWall) continue;
        // Turned back, so that it reads as the boards on the wall do.
        Object& board = area.AddChild("nameBoard", sign).SetLocalRotation(glm::inverse(areaTurn));
        AddName(board, each, kZero);
    }
}

void BuildOffice2Scenery(Object& root) {
    const OfficeLayout layout("office2");
    AddGenreSigns(AddScenery(root, layout), layout);
}

} // namespace Quillmont
