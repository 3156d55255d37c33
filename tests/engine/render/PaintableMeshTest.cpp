/*
 * Checks paintable surfaces from the stroke to the picture: paint is laid along a ray or around a
 * point, then read back either as the covered share of a channel or as the mesh that the renderer
 * shows. The fixture hands one mesh both to the renderer and to the paintable surface, so what is
 * drawn can be compared with the texels the surface was cut into. Coverage is read straight after
 * a stroke, whereas the tests that look at the drawn mesh run a frame first.
 */
#include "engine/render/PaintableMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

constexpr Color kDust = Color::Hex(0x9A8F7A);

/// A square sheet of 1 x 1 facing +Z, cut into texels of a tenth.
struct PaintableMeshTest : testing::Test {
    // The texel of 0.1 does not grow with the size, so a larger sheet is cut more finely for its
    // width and its strokes are measured more closely.
    PaintableMesh& AddSheet(const char* name, Vec3 at, float size = 1) {
        Object& sheet = Scenes::Root().AddChild(name, at);
        const Mesh mesh = Mesh().Add(Shape::Rectangle({size, size}), kDust);
        AddMesh(sheet, mesh);
        auto& paintable = sheet.Add<PaintableMesh>();
        paintable.SetSurface(mesh, 0.1f);
        return paintable;
    }
    /// Straight at the sheet's face from in front.
    static Ray Toward(Vec3 point) { return {point + Vec3(0, 0, 5), {0, 0, -1}}; }
    // Runs a frame before looking, because the shown mesh is only compared after the runtime has
    // had a turn to rebuild it. No mesh at all gives -1, which keeps that case apart from a fully
    // wiped sheet with 0 triangles.
    int DrawnTriangles(const PaintableMesh& paintable) {
        runtime.Frames();
        const SharedMesh& shown = paintable.Self().Get<MeshRenderer>().GetMesh();
        return shown ? shown->Triangles() : -1;
    }

    // Must stand before the sheet: members are initialised in the order they are declared, and
    // AddSheet already needs the scene root.
    TestRuntime runtime;
    PaintableMesh& sheet = AddSheet("sheet", kZero);
};

TEST_F(PaintableMeshTest, CountsThePaintedShareOfEachChannelApart) {
    EXPECT_NEAR(sheet.Area(), 1, 1e-4f);
    EXPECT_EQ(sheet.Coverage(PaintChannel::kRed), 0);

    // A dab paints about the inner half of the brush: a disc of radius 0.1 of the sheet.
    ASSERT_TRUE(sheet.PaintAlongRay(Toward(kZero), 10, PaintChannel::kRed, 0.2f));
    // Kept to the channel that was painted; green is read below to show that the dab did not spill
    // into it.
    const float dab = sheet.Coverage(PaintChannel::kRed);
    EXPECT_NEAR(dab, 3.1416f * 0.1f * 0.1f, 0.02f);
    EXPECT_EQ(sheet.Coverage(PaintChannel::kGreen), 0);

    // The same dab again finishes the rim, which was half painted, and counts nothing twice.
    sheet.PaintAlongRay(Toward(kZero), 10, PaintChannel::kRed, 0.2f);
    // The full brush of radius 0.2 covers about 0.126, four times the 0.031 expected after the
    // first dab.
    EXPECT_NEAR(sheet.Coverage(PaintChannel::kRed), 3.1416f * 0.2f * 0.2f, 0.03f);
    // Four more dabs on the same spot must leave the share where it was, so a texel stops counting
    // once it is full.
    for (int i = 0; i < 4; ++i) sheet.PaintAlongRay(Toward(kZero), 10, PaintChannel::kRed, 0.2f);
    EXPECT_NEAR(sheet.Coverage(PaintChannel::kRed), 3.1416f * 0.2f * 0.2f, 0.03f);

    // Strokes over the whole face count to exactly all of it.
    for (float x = -0.45f; x < 0.5f; x += 0.1f)
        for (float y = -0.45f; y < 0.5f; y += 0.1f)
            sheet.PaintAlongRay(Toward({x, y, 0}), 10, PaintChannel::kRed, 0.15f, 1);
    // The strokes stood on ten by ten points from -0.45 to 0.45. The sheet's corner at 0.5, 0.5 is
    // only about 0.07 from the nearest of them, within the brush of 0.15, so no texel is left out
    // and the shares must add up to 1 but for float rounding.
    EXPECT_FLOAT_EQ(sheet.Coverage(PaintChannel::kRed), 1);
    EXPECT_EQ(sheet.Coverage(PaintChannel::kBlue), 0);

    sheet.Clear();
    EXPECT_EQ(sheet.Coverage(PaintChannel::kRed), 0);
}

TEST_F(PaintableMeshTest, OnlyARayThatMeetsTheFaceWithinReachPaints) {
    struct Case {
        const char* what;
        Ray ray;
        float distance;
    };
    // The rays start 5 in front of the face or behind it. A reach of 4.9 therefore ends 0.1 short,
    // and x = 0.8 passes 0.3 outside the edge at 0.5.
    const Case misses[] = {
        {"beside the sheet", Toward({0.8f, 0, 0}), 10},
        {"short of it", Toward(kZero), 4.9f},
        {"away from it", {{0, 0, 5}, {0, 0, 1}}, 10},
        {"from behind, onto its back", {{0, 0, -5}, {0, 0, 1}}, 10},
    };
    for (const Case& miss : misses) {
        // The sheet is not cleared between cases, so paint from one miss would show in the later
        // ones as well.
        sheet.PaintAlongRay(miss.ray, miss.distance, PaintChannel::kAlpha, 0.3f, 5);
        EXPECT_EQ(sheet.Coverage(PaintChannel::kAlpha), 0) << miss.what;
    }
}

TEST_F(PaintableMeshTest, FollowsItsObjectAndWeighsSeveralSurfacesByArea) {
    PaintableMesh& large = AddSheet("large", {10, 0, 0}, 2);
    // The surface was set before this turn, so the strokes below succeed only if hits are worked
    // out from the object's present pose. The ray from +Z now meets the back, the one from -Z the
    // face.
    large.Self().SetRotation(Euler({0, 180, 0})); // faces -Z now
    EXPECT_NEAR(large.Area(), 4, 1e-3f);
    EXPECT_FALSE(large.PaintAlongRay(Toward({10, 0, 0}), 10, PaintChannel::kGreen, 3, 1));
    // A brush of 3 reaches well past the corners of the 2 x 2 sheet, which are about 1.41 from its
    // middle, so one stroke fills it.
    EXPECT_TRUE(large.PaintAlongRay({{10, 0, -5}, {0, 0, 1}}, 10, PaintChannel::kGreen, 3, 1));
    EXPECT_FLOAT_EQ(large.Coverage(PaintChannel::kGreen), 1);

    const PaintableMesh* both[] = {&sheet, &large, nullptr};
    // The small sheet has area 1 and no green, the large one area 4 and is all green: (0 * 1 + 1 *
    // 4) / 5 = 0.8, where a plain mean of the shares would be 0.5. The null entry adds nothing.
    EXPECT_NEAR(PaintableMesh::Coverage(both, PaintChannel::kGreen), 4.f / 5, 1e-4f);
    // With no surfaces there is no area to divide by, and the answer is 0.
    EXPECT_EQ(PaintableMesh::Coverage({}, PaintChannel::kGreen), 0);
}

TEST_F(PaintableMeshTest, ShowsThePaintAndLeavesOutWhatIsWipedAway) {
    sheet.SetLook(PaintChannel::kRed, {.colour = Color::Hex(0xF4E9D0), .erases = true});
    // Read before any paint, as the measure for the counts below.
    const int whole = DrawnTriangles(sheet);
    EXPECT_EQ(whole, sheet.Texels());

    // This circle covers at most about 0.28 of the sheet, so some triangles go but well over a
    // third stay.
    sheet.PaintAlongRay(Toward({-0.25f, 0, 0}), 10, PaintChannel::kRed, 0.3f, 1);
    const int wiped = DrawnTriangles(sheet);
    EXPECT_LT(wiped, whole);
    EXPECT_GT(wiped, whole / 3);

    // The farthest corner is about 0.71 from the middle, so a radius of 2 wipes everything. The
    // count must then be 0 and not -1: the mesh is still there, only empty.
    sheet.PaintAround(kZero, PaintChannel::kRed, 2, 1);
    EXPECT_EQ(DrawnTriangles(sheet), 0);
    sheet.Clear();
    EXPECT_EQ(DrawnTriangles(sheet), whole);
}

TEST_F(PaintableMeshTest, ARaggedRimReachesFartherAndShorterButAlikeEachTime) {
    // Gives the painted area rather than the share. The second stroke finishes the rim that one
    // stroke leaves half painted.
    const auto dab = [](PaintableMesh& sheet, Vec3 at) {
        for (int i = 0; i < 2; ++i) sheet.PaintAlongRay(Toward(at), 10, PaintChannel::kRed, 1, 1);
        return sheet.Coverage(PaintChannel::kRed) * sheet.Area();
    };
    // A sheet of 4 leaves 2 on each side of its middle, so even a rim stretched to 1.35 stays on
    // it and no area is lost at the edges.
    PaintableMesh& clean = AddSheet("clean", {10, 0, 0}, 4);
    PaintableMesh& ragged = AddSheet("ragged", {20, 0, 0}, 4);
    PaintableMesh& again = AddSheet("again", {30, 0, 0}, 4);
    // Set before the first stroke. With 0.35 the radius may run from 0.65 to 1.35, which gives the
    // bounds on the area checked below.
    ragged.raggedRim = again.raggedRim = 0.35f;
    const float round = dab(clean, {10, 0, 0}), rough = dab(ragged, {20, 0, 0});
    EXPECT_NEAR(round, 3.1416f, 0.1f);
    EXPECT_GT(std::abs(rough - round), 0.05f) << "the rim strays from the circle";
    EXPECT_GT(rough, 3.1416f * 0.65f * 0.65f);
    EXPECT_LT(rough, 3.1416f * 1.35f * 1.35f);
    // This sheet stands at x = 30 and the other at x = 20, so the pattern of the rim may not
    // depend on the place in the world.
    EXPECT_FLOAT_EQ(dab(again, {30, 0, 0}), rough) << "a surface is ragged the same way every time";
}

TEST_F(PaintableMeshTest, ShadesAStrokeSoftlyOverTheMeshsOwnColours) {
    sheet.SetLook(PaintChannel::kRed, {.colour = Color::Hex(0xF4E9D0), .erases = true});
    sheet.PaintAlongRay(Toward(kZero), 10, PaintChannel::kRed, 0.3f, 1);
    DrawnTriangles(sheet);
    const Mesh& shown = *sheet.Self().Get<MeshRenderer>().GetMesh();
    // Around the wiped middle the dust thins corner by corner rather than stopping at a texel's edge.
    std::set<int> alphas;
    // A set keeps each alpha once, so the count below is of different shades and not of vertices.
    for (const Mesh::Vertex& vertex : shown.GetLayer(Mesh::kTranslucent).vertices) alphas.insert(vertex.color[3]);
    EXPECT_GE(std::ranges::count_if(alphas, [](int alpha) { return alpha > 0 && alpha < 255; }), 3);
    // Whole dust may be in either of these two layers; the check fails only if both are empty.
    EXPECT_FALSE(shown.GetLayer(Mesh::kShadowless).vertices.empty() && shown.GetLayer(Mesh::kCasting).vertices.empty())
        << "the untouched dust stays whole";

    // A triangle coloured red, green and blue at its corners keeps the blend across its texels.
    Mesh::Layers layers;
    const Bytes4 light{255, 255, 0, 0};
    layers[Mesh::kShadowless] = {.vertices = {{{0, 0, 0}, kForward, {255, 0, 0, 255}, light},
                                              {{1, 0, 0}, kForward, {0, 255, 0, 255}, light},
                                              {{0, 1, 0}, kForward, {0, 0, 255, 255}, light}},
                                 .indices = {0, 1, 2}};
    Object& blend = Scenes::Root().AddChild("blend", {5, 0, 0});
    const Mesh triangle(std::move(layers));
    AddMesh(blend, triangle);
    auto& paintable = blend.Add<PaintableMesh>();
    paintable.SetSurface(triangle, 0.25f);
    runtime.Frames();
    bool middling = false;
    for (const Mesh::Vertex& vertex : blend.Get<MeshRenderer>().GetMesh()->GetLayer(Mesh::kShadowless).vertices) {
        const Vec3 at = vertex.position;
        // Each corner's weight at a point of this triangle is 1 - x - y, x and y. At (0.25, 0.25)
        // that makes 127.5, 63.75 and 63.75, and the tolerance of 1 leaves room for rounding to
        // whole bytes.
        const Vec3 expected = 255.f * Vec3(1 - at.x - at.y, at.x, at.y);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(vertex.color[channel], expected[channel], 1);
        // Without this the loop would also pass on a mesh that had only the three outer corners,
        // or no vertices at all.
        middling |= vertex.color[0] > 20 && vertex.color[1] > 20 && vertex.color[2] > 20;
    }
    EXPECT_TRUE(middling) << "inner corners mix all three";
}

} // namespace
} // namespace Engine
