/*
 * Builds floors and walls out of flat rectangles and bevelled boxes, coloured from one style file.
 * Floors go through AddPatch, which lays rectangles and drops empty ones; walls go through
 * AddCourse, which sizes its boxes from WallFootprint. Nothing is kept between calls.
 */
#include "content/layout/Surfaces.h"

#include <cmath>

namespace Quillmont {

namespace {

constexpr float kBaseDepth = 0.006f; ///< How far the seams lie below the pieces.
constexpr float kLowWallHeight = 1;
constexpr float kWainscotHeight = 1.7f;
constexpr float kStripeWidth = 0.6f;

Data Styles() {
    return Data::Load("layouts/surfaces.json");
}

Color WallColor(std::string_view part) {
    return Styles()["walls"].Get<Color>(part);
}

/// `low` and `high` are corners in x and z.
void AddPatch(Mesh& mesh, Vec2 low, Vec2 high, float height, Color color) {
    // Clipping in FloorMesh can leave a piece without width or depth.
    if (high.x <= low.x || high.y <= low.y) return;
    const Vec2 middle = (low + high) / 2.0f;
    mesh.Add(Shape::Rectangle(high - low), color, Placement({middle.x, height, middle.y}, {-90, 0, 0}));
}

/// One layer of a wall, standing out by `overhang` all round.
void AddCourse(Mesh& mesh, const Area& wall, float bottom, float top, float overhang, std::string_view part) {
    constexpr float kBevel = 0.06f;
    // The overhang counts twice because it stands out on both sides; the height gets none.
    const Vec3 size = WallFootprint(wall).Size(top - bottom) + Vec3(2 * overhang, 0, 2 * overhang);
    mesh.Add(Shape::Box(size, kBevel), WallColor(part), Placement(wall.center + kUp * ((bottom + top) / 2)));
}

} // namespace

Mesh FloorMesh(const Area& area, std::string_view kind, float height) {
    const Data style = Styles()["floors"][kind];
    const auto colors = style.Get<std::vector<Color>>("colours");
    const auto piece = style.Get<Vec2>("piece");
    const float stagger = style.Get("stagger", 0.0f);
    const float seam = style.Get("seam", 0.0f);
    const float border = style.Get("border", 0.0f);
    const Vec2 middle{area.center.x, area.center.z};

    Mesh mesh;
    AddPatch(mesh, middle - area.size / 2.0f, middle + area.size / 2.0f, height - kBaseDepth, style.Get<Color>("base"));
    const Vec2 low = middle - area.size / 2.0f + border;
    const Vec2 high = middle + area.size / 2.0f - border;
    // Both loops end only if the piece has a positive size.
    for (int row = 0; low.y + row * piece.y < high.y; ++row) {
        // A stagger of 0.5 starts row 1 half a piece left of the edge and row 2 at the edge again,
        // so no gap opens on the left.
        const float start = low.x - std::fmod(row * stagger, 1.0f) * piece.x;
        for (int column = 0; start + column * piece.x < high.x; ++column) {
            const Vec2 corner{start + column * piece.x, low.y + row * piece.y};
            const Color color = colors[(row + column) % colors.size()];
            // Cuts the piece to the bordered area; the seam comes off its far sides, where the
            // base then shows through.
            AddPatch(mesh, glm::max(corner, low), glm::min(corner + piece - seam, high), height, color);
        }
    }
    return mesh;
}

Mesh TallWallMesh(const Area& wall) {
    Mesh mesh;
    AddCourse(mesh, wall, 0, kTallWallHeight, 0, "plaster");
    // Standing out 0.05, it covers the foot of the stripes, which stand out only 0.01.
    AddCourse(mesh, wall, 0, kWainscotHeight, 0.05f, "wainscot");
    AddCourse(mesh, wall, 0, 0.25f, 0.1f, "rail");
    AddCourse(mesh, wall, kWainscotHeight, kWainscotHeight + 0.2f, 0.1f, "rail");
    AddCourse(mesh, wall, kTallWallHeight, kTallWallHeight + 0.3f, 0.2f, "coping");

    const Shape stripe = Shape::Rectangle({kStripeWidth, kTallWallHeight});
    const float face = wall.center.z - kWallThickness / 2 - 0.01f;
    // A wall 6 long gets stripes centred 0.6, 1.8, 3, 4.2 and 5.4 from its end; the limit of 5.7
    // keeps the last from jutting out.
    for (float x = kStripeWidth; x < wall.size.x - kStripeWidth / 2; x += 2 * kStripeWidth) {
        const Vec3 at{wall.center.x - wall.size.x / 2 + x, kTallWallHeight / 2, face};
        mesh.Add(stripe, WallColor("stripe"), Placement(at, {0, 180, 0}));
    }
    return mesh;
}

Mesh LowWallMesh(const Area& wall) {
    Mesh mesh;
    AddCourse(mesh, wall, 0, kLowWallHeight, 0, "wainscot");
    AddCourse(mesh, wall, kLowWallHeight - 0.1f, kLowWallHeight + 0.1f, 0.08f, "plaster");
    return mesh;
}

Area WallFootprint(const Area& wall) {
    return {wall.center, wall.size.x + kWallThickness, wall.size.y + kWallThickness};
}

} // namespace Quillmont
