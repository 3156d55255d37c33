/*
 * Draws small scenes and checks them by reading pixels back or by counting triangles and draw
 * calls. The fixture lays a white static floor under a camera that looks down at the origin. Shows
 * draws, projects a world point and compares the pixel found there, while CostOfAPicture returns
 * the counts of a single draw. Most of the checks on cost compare a scene with the same scene
 * before something was added to it. Two tests at the end check sprites and painted portraits
 * without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

// What the light makes of a white surface that faces up.
constexpr Color kSunlit = Color::Hex(0xFFFFFF), kShadowed = Color::Hex(0xC4BFD9);
constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

struct DrawingTest : testing::Test {
    // The body runs after the members below are built, so the floor already exists. The rectangle
    // is turned by -90 degrees about x to lie flat and face up.
    DrawingTest() {
        Display::Resize({180, 320});
        AddMesh(floor, Mesh().Add(Shape::Rectangle({200, 200}), {}, Placement(kZero, {-90, 0, 0})));
        MakeStatic(floor);
    }

    MeshRenderer& AddSlab(const Vec3& position) {
        auto& renderer = Scenes::Root().AddChild("slab", position).Add<MeshRenderer>();
        renderer.SetMesh(slab);
        return renderer;
    }

    // The point must project into the picture, since its pixel is used as an index unchecked.
    // Colours are compared on the 0 to 255 scale, and a distance below 5 allows for rounding. The
    // surface nearest the camera on that line of sight is what counts, even if the point lies
    // inside or behind it.
    testing::AssertionResult Shows(const Vec3& point, Color expected) {
        Runtime::Current().Draw();
        const Vec3 pixel = camera.WorldToScreen(point);
        const Vec3 seen(Display::Capture().At(int(pixel.x), int(pixel.y)));
        if (Distance(seen, Vec3(expected.Vector()) * 255.f) < 5) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // The stats are zeroed first, so that the copy returned covers this one draw and not those
    // before it.
    DrawStats CostOfAPicture() {
        Runtime::Get<DrawStats>() = {};
        Runtime::Current().Draw();
        return Runtime::Get<DrawStats>();
    }

    TestRuntime runtime;
    Camera& camera = Scenes::Root().AddChild("camera", {0, 24, -17}).LookAt(kZero).Add<Camera>();
    Object& floor = Scenes::Root().AddChild("floor");
    // One mesh is shared by the slabs, which is what lets them be drawn as instances. It is 0.2
    // thick, so a slab at height 8 has its top at 8.1.
    const SharedMesh slab = std::make_shared<Mesh>(Mesh().Add(Shape::Box({2, 0.2f, 2}), {}));
};

TEST_F(DrawingTest, LooseInstancedMirroredAndStaticMeshesAreTintedAndCastAlike) {
    // Going against the light by 8 / toLight.y lowers the point by exactly 8: with a toLight.y of
    // 0.5 that is 16 steps of 0.5. This finds where the slab's shadow meets the floor.
    const Vec3 top{0, 8.1f, -5}, shadow = Flat(top - Lighting().toLight * (8 / Lighting().toLight.y));
    MeshRenderer& subject = AddSlab({0, 8, -5}).SetTint(kRed);
    // The steps add up on the same slab: alone, then among 30 twins that share its mesh, then
    // mirrored, which turns its winding round, and at last static. Colour and shadow must come
    // through unchanged.
    const std::function<void()> changes[] = {[] {},
                                             [&] {
                                                 for (int twin = 0; twin < 30; ++twin) AddSlab({-5, 0, 10});
                                             },
                                             [&] {
                                                 subject.Self().SetLocalScale({1, -1, 1});
                                             },
                                             [&] { MakeStatic(subject.Self()); }};
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(Shows(top, kRed));
        EXPECT_TRUE(Shows(shadow, kShadowed));
    }
    // The slab is static by now, so hiding must also take effect on scenery that was already made
    // static and drawn.
    subject.Self().Hide();
    EXPECT_TRUE(Shows(top, kSunlit));
    EXPECT_TRUE(Shows(shadow, kSunlit));
}

TEST_F(DrawingTest, ACasterOutOfViewStillCastsOnAllButPaper) {
    // Placed 25 units towards the light from the origin, the slab casts its shadow onto the
    // origin.
    const Vec3 above = Lighting().toLight * 25.f;
    AddSlab(above);
    // Makes sure that the slab's corner is past the left border of the screen. If it were in view,
    // the test would say nothing about casters out of view.
    ASSERT_LT(camera.WorldToScreen(above + Vec3(1, 0, 1)).x, 0);
    EXPECT_TRUE(Shows(kZero, kShadowed));
    // The paper covers the origin, so the same pixel now shows its top, which stays bright
    // although the slab above still casts.
    AddMesh(Scenes::Root().AddChild("paper"),
            Mesh().Add(Shape::Box({2, 0.2f, 2}), {}, Mat4(1), {.receivesShadow = false}));
    EXPECT_TRUE(Shows(kZero, kSunlit));
}

TEST_F(DrawingTest, MaterialsLightColourAndSeeThroughThingsCombine) {
    const auto glass = std::make_shared<Material>(Material{.color = kRed});
    AddSlab(kUp).SetMaterial(glass);
    AddDecal(Scenes::Root(), "mat", {}, {8, 8}).color = kBlue;
    auto& line = Scenes::Root().AddChild("line").Add<LineRenderer>();
    line.points = {{3, 0.1f, -3}, {3, 0.1f, 3}};
    line.color = kRed;
    EXPECT_TRUE(Shows(kUp, kRed));
    EXPECT_TRUE(Shows({3, 0.1f, 0}, kRed));
    // The slab holds this same material, so the change reaches it without another SetMaterial.
    glass->color.a = 0.5f;
    Scenes::Root().AddChild("light").Add<Light>().color = {1, 0.5f, 0.5f};
    // Half of the red slab, (1, 0, 0) under the light, and half of the blue mat give (0.5, 0,
    // 0.5). The mat keeps its full blue: were it dimmed by the light's 0.5, the last number would
    // be 0.25.
    EXPECT_TRUE(Shows(kUp, {0.5f, 0, 0.5f}));
    // This point is outside the mat, which reaches 4 units from its middle, so the white floor
    // shows the light's own colour.
    EXPECT_TRUE(Shows({-6, 0, 0}, {1, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, ATextureRepeatsOverStaticSceneryFromAbove) {
    // Draws the static floor once before its material changes, so the new texture must reach
    // scenery that has already been drawn.
    EXPECT_TRUE(Shows(kZero, kSunlit));
    floor.Get<MeshRenderer>().SetMaterial(std::make_shared<Material>(Material{{}, Sprite("guide"), 8}));
    // The two points are 8 units apart along both x and z, the repeat given above, so they fall on
    // the same spot of the texture.
    for (const Vec3& onTheChevron : {Vec3(5.5f, 0, -4), Vec3(-2.5f, 0, 4)})
        EXPECT_TRUE(Shows(onTheChevron, Color::Hex(0x1F8FFF)));
}

TEST_F(DrawingTest, ManyMeshesTakeFewCallsAndThoseOutOfViewTakeNothing) {
    for (int index = 0; index < 100; ++index) {
        AddSlab(kUp);
        AddMesh(Scenes::Root().AddChild("one of a kind"), Mesh().Add(Shape::Box(kOne), {}));
    }
    const DrawStats inView = CostOfAPicture();
    // The 200 objects are 100 slabs with one shared mesh and 100 boxes with a mesh apiece, so both
    // kinds have to be batched to stay within five calls.
    EXPECT_LE(inView.drawCalls, 5);
    // One slab is far to the side. The other is static and behind the camera, which stands at z
    // -17 and looks towards the origin.
    AddSlab({60, 1, 0});
    MakeStatic(AddSlab({0, 1, -60}).Self());
    EXPECT_EQ(CostOfAPicture().triangles, inView.triangles);
}

TEST_F(DrawingTest, AScenePutInPlaceIsDrawnOnceUnseenOnlyWhereGlHasStartedAndCountsNothing) {
    Color tint = kBlue;
    // The builder holds the tint by reference, so a later load of the same scene builds the slab
    // in the colour set by then.
    Scenes::Register("Slab", [&](Object& root) {
        root.AddChild("camera", {0, 24, -17}).LookAt(kZero).Add<Camera>();
        auto& renderer = root.AddChild("slab").Add<MeshRenderer>();
        renderer.SetMesh(slab);
        renderer.SetTint(tint);
    });
    Scenes::Load("Slab");
    EXPECT_FALSE(Display::HasGl()) << "a runtime that has not drawn yet stays without GL";

    Runtime::Current().Draw();
    // Zeroed after the draw and before the load, so that anything the load itself counted would
    // show.
    Runtime::Get<DrawStats>() = {};
    tint = kRed;
    Scenes::Load("Slab");
    const DrawStats counted = Runtime::Get<DrawStats>();
    EXPECT_EQ(counted.drawCalls + counted.triangles + counted.shadowTriangles, 0);
    // The red slab is there before any frame draws it, as the frame then shows it.
    const Vec3 pixel = Camera::Main()->WorldToScreen({0, 0.1f, 0});
    const auto seen = [&] { return Display::Capture().At(int(pixel.x), int(pixel.y)); };
    // Read before the next Draw, so these pixels come from the load. The frame drawn afterwards
    // must match them exactly.
    const glm::ivec4 rehearsed = seen();
    EXPECT_GT(rehearsed.r, 128);
    EXPECT_LT(rehearsed.g, 32);
    Runtime::Current().Draw();
    EXPECT_EQ(seen(), rehearsed);
}

TEST_F(DrawingTest, AModelDrawnSmallTakesItsFarDetailAndGrownBigAgainItsFull) {
    const Model& book = Model::Load("items/book");
    ASSERT_LT(book.Far().whole->Triangles(), book.whole->Triangles());
    // The floor's own triangles, taken off each later count to leave those of the book.
    const long empty = CostOfAPicture().triangles;
    Object& shown = Scenes::Root().AddChild("book");
    AddModel(shown, "items/book");
    const Vec3 away = camera.Self().Position() + camera.Self().Forward() * 110.f; // Seen through the floor.
    // Near, far and near again, so that the switch is tested in both directions.
    const std::pair<Vec3, Model::Detail> cases[] = {
        {kZero, Model::Detail::Near}, {away, Model::Detail::Far}, {kZero, Model::Detail::Near}};
    for (const auto& [at, detail] : cases) {
        shown.SetPosition(at).SetLocalScale(1);
        const int triangles = (detail == Model::Detail::Far ? book.Far() : book).whole->Triangles();
        EXPECT_EQ(CostOfAPicture().triangles - empty, triangles) << at.z;
    }
    // Scaled up, it is big again.
    shown.SetPosition(away).SetLocalScale(4);
    // Four times the size at 110 units looks as large as the plain book at 27.5. That is closer
    // than the origin, about 29.4 from the camera, where full detail was drawn.
    EXPECT_EQ(CostOfAPicture().triangles - empty, book.whole->Triangles());
}

TEST_F(DrawingTest, AFigureCastsWithASimplerBuildWhetherAloneOrInstancedAndStillShadowsTheFloor) {
    const Model& figure = Model::Load("people/worker1");
    // Counts the triangles of the casting layer, three indices to each.
    const auto casting = [](const Model& model) {
        return long(model.whole->GetLayer(Mesh::kCasting).indices.size() / 3);
    };
    ASSERT_TRUE(figure.farShadow);
    // The shadow build must lie between the two others: fewer triangles than the full figure, more
    // than its far detail.
    ASSERT_LT(casting(figure.Caster()), casting(figure));
    EXPECT_GT(casting(figure.Caster()), casting(figure.Far())) << "its round shapes keep more of their sides";
    const auto shadowedPixels = [] {
        Runtime::Current().Draw();
        const Bitmap picture = Display::Capture();
        int shadowed = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                shadowed += Distance(Vec3(picture.At(x, y)), Vec3(kShadowed.Vector()) * 255.f) < 5;
        return shadowed;
    };
    ASSERT_EQ(shadowedPixels(), 0);
    const DrawStats empty = CostOfAPicture();
    for (const int count : {1, 13}) { // Streamed, and then instanced.
        Object& group = Scenes::Root().AddChild("figures");
        for (int index = 0; index < count; ++index) AddModel(group.AddChild("figure"), "people/worker1");
        const DrawStats drawn = CostOfAPicture();
        // The figures are seen in full detail while their shadows use the simpler build, so the
        // two counts are checked against different meshes.
        EXPECT_EQ(drawn.triangles - empty.triangles, count * figure.whole->Triangles()) << count;
        EXPECT_EQ(drawn.shadowTriangles - empty.shadowTriangles, count * casting(figure.Caster())) << count;
        // A figure's worth of the floor, from this far.
        EXPECT_GT(shadowedPixels(), 40) << count;
        group.Destroy();
        // A frame runs after the group is destroyed, so that the next count again starts from the
        // bare floor.
        runtime.Frames();
    }
}

TEST(Sprite, KnowsItsNativeSizeAndRefusesAMissingAsset) {
    TestRuntime runtime;
    EXPECT_EQ(Sprite("cash").Size(), Vec2(48));
    EXPECT_THROW(Sprite("nothing"), Error);
    EXPECT_THROW(Sprite::Portrait("nothing"), Error);
}

TEST(Portrait, ShowsTheFrontUprightOnATransparentGround) {
    TestRuntime runtime;
    Mesh sign;
    // Unlit shapes keep their exact colours, which lets the pixels be compared without a
    // tolerance.
    sign.Add(Shape::Disc(1, 16), kRed, Placement(kUp), {.lit = false});
    sign.Add(Shape::Disc(1, 16), kBlue, Placement(-kUp), {.lit = false});
    const Bitmap picture = PaintPortrait(sign, {}, {64, 64});
    // The discs reach from -2 to 2 in height, so their middles lie about a quarter and three
    // quarters down the picture, at 16 and 48 of 64. Row 0 is the top, so the upper disc comes
    // first.
    EXPECT_EQ(picture.At(32, 16), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(picture.At(32, 48), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(picture.At(2, 2), glm::ivec4(0));
}

} // namespace
} // namespace Engine
