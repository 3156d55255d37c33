/*
 * Checks shapes, the models read from JSON, and the renderer that shows them. Small models are
 * written inline and parsed by Read, so that their bounds, colours and error messages can be
 * worked out by hand. Other tests load the shipped models to see that they can be read and stay
 * within triangle budgets. The last two place a mesh or swap a model on a live object and look at
 * what changes at once and what changes after a frame.
 */
#include "engine/render/Model.h"

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Model Read(std::string_view text, const Palette& colours = {}) {
    // The name given here is the one that error messages must quote.
    return Model::Read(Data::Parse(text, "thing.json"), colours);
}

Bytes4 ColourOf(const Model& model) {
    // Takes the first vertex as standing for the whole model, so it suits models of one colour.
    // With an empty casting layer, at() throws.
    return model.whole->GetLayer(Mesh::kCasting).vertices.at(0).color;
}

/// Only a closed surface that is wound outwards has its true volume.
float VolumeOf(const Mesh& mesh) {
    const Mesh::Layer& layer = mesh.GetLayer(Mesh::kCasting);
    const auto corner = [&](size_t i) { return layer.vertices[layer.indices[i]].position; };
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a
    // closed surface the parts outside the solid cancel, so its position does not matter, while a
    // triangle wound inwards counts with the wrong sign.
    float volume = 0;
    for (size_t i = 0; i < layer.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // A 2 by 2 square less a notch of area 1 leaves 3, and a depth of 2 makes that 6. The points
    // run clockwise and (1, 0) lies on a straight edge, and neither may spoil the solid.
    const std::vector<Vec2> clockwiseNotch{{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}, {1, 0}};
    // A cube of side 2 with a bevel of 1 has no flat sides left: one segment makes it an
    // octahedron of volume 4/3, and 16 segments come close to a sphere. The cylinder with one
    // radius of 0 is a cone, with volume pi * 1 * 3 / 3.
    const std::pair<Shape, float> cases[] = {{Shape::Box({1, 2, 3}), 6},
                                             {Shape::Box(Vec3(2), 1, 1), 4.f / 3},
                                             {Shape::Box(Vec3(2), 1, 16), 4 * kPi / 3},
                                             {Shape::Cylinder(0, 1, 3, 64), kPi},
                                             {Shape::Sphere(1, 48, 24), 4 * kPi / 3},
                                             {Shape::Outline(clockwiseNotch, 2), 6}};
    for (const auto& [shape, volume] : cases)
        for (const float mirror : {1.f, -1.f})
            EXPECT_NEAR(VolumeOf(Mesh().Add(shape, {}, Placement({1, 2, 3}, kZero, {mirror, 1, 1}))), volume, 0.05f);
}

TEST(Model, GathersShapesIntoPartsAndLeavesHiddenOnesOutOfItsBounds) {
    TestRuntime runtime;
    const Model model = Read(R"({"parts": [
        {"at": [0, 5, 0], "scale": 2, "parts": [{"name": "head", "at": [1, 0, 0], "parts": [
            {"name": "hat", "hidden": true, "shape": "box", "size": [9, 9, 9], "colour": "#000000"}]}]},
        {"at": [50, 0, 0], "parts": [{"into": "head", "shape": "box", "size": [1, 1, 1], "colour": "#000000",
                                      "repeat": {"count": 3, "step": [0, 1, 0]}}]}]})");
    ASSERT_EQ(model.parts.size(), 2u);
    // The outer group's scale of 2 also stretches the offset of the head: 5 up and 1 * 2 across.
    EXPECT_EQ(model.parts[0].position, Vec3(2, 5, 0));
    EXPECT_EQ(model.parts[1].parent, 0);
    EXPECT_TRUE(model.body->Empty());
    // A shape put into the head is placed in the head's space, so the 50 of its own group does not
    // count. At scale 2 the unit box covers x 1 to 3 and y 4 to 6, and the two repeats, 2 units
    // apart, take it up to 10. The hidden hat of size 9 would have reached farther.
    EXPECT_EQ(model.whole->LocalBounds().min, Vec3(1, 4, -1));
    EXPECT_EQ(model.whole->LocalBounds().max, Vec3(3, 10, 1));
}

TEST(Model, TheIncluderOverridesColoursAndTheCallerOverridesBoth) {
    TestRuntime runtime;
    const char* red =
        R"({"colours": {"mine": "#FF0000"}, "parts": [{"model": "items/sheet", "colours": {"paper": "mine"}}]})";
    // Read from the shipped file, so the test still holds if the sheet's own colour changes.
    const auto own = Data::Load("models/items/sheet.json")["colours"].Get<Color>("paper");
    EXPECT_EQ(ColourOf(Read(R"({"model": "items/sheet"})")), ToBytes(own));
    // The sheet's "paper" is mapped to "mine", a name from the including file, and that is red.
    EXPECT_EQ(ColourOf(Read(red)), (Bytes4{255, 0, 0, 255}));
    EXPECT_EQ(ColourOf(Read(red, {{"paper", Color::Hex(0x0000FF)}})), (Bytes4{0, 0, 255, 255}));
}

TEST(Model, NamesTheFileAndKeyOfAMistake) {
    TestRuntime runtime;
    // The second string of a pair is the key that the message must contain. The last row is an
    // unknown key, which has to be refused and not skipped.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shape": "blob", "colour": "#FFFFFF"})", "shape"},
        {R"({"shape": "disc", "radius": 1, "sides": 0, "colour": "#FFFFFF"})", "sides"},
        {R"({"shape": "box", "size": [1, 1, 1], "colour": "plaid"})", "colour"},
        {R"({"model": "nothing"})", "model"},
        {R"({"into": "tail"})", "into"},
        {R"({"trun": [0, 0, 0]})", "trun"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Read(R"({"parts": [)" + mistake.first + "]}"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("thing.json"), HasSubstr(mistake.second))));
}

TEST(Model, EveryShippedModelLoads) {
    TestRuntime runtime;
    for (const std::string& key : Assets::List("models", ".json")) {
        try {
            EXPECT_FALSE(Model::Load(key).whole->Empty()) << key;
        } catch (const Error& error) {
            // Hair and clothes need a rig, and are read through the figures that wear them.
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(key + ".json"), HasSubstr("no part of that name")));
        }
    }
}

TEST(Model, InFarDetailLeavesOutAndReplacesWhatItIsToldAndSimplifiesTheRest) {
    const std::string_view text = R"({"farBelow": 0.03, "parts": [
        {"name": "head", "shape": "sphere", "radius": 1, "sides": 12, "rings": 9, "colour": "#FFFFFF"},
        {"shape": "box", "size": [2, 2, 2], "bevel": 0.3, "segments": 3, "colour": "#FFFFFF", "at": [0, -2, 0]},
        {"shape": "disc", "radius": 0.05, "sides": 8, "colour": "#0000FF", "at": [0, 0, 1]},
        {"shape": "box", "size": [1, 1, 1], "colour": "#FF0000", "far": false},
        {"shape": "box", "size": [1, 1, 1], "colour": "#FF0000", "far": {"shape": "box", "size": [1, 1, 1], "colour": "#00FF00"}}]})";
    const Data data = Data::Parse(text, "thing.json");
    const Model near = Model::Read(data), far = Model::Read(data, {}, Model::Detail::Far);
    EXPECT_EQ(near.farBelow, 0.03f);
    // Both details are read from the same data, so the differences below come from the detail
    // asked for.
    ASSERT_EQ(far.parts.size(), 1u);
    EXPECT_EQ(far.parts[0].name, "head");
    // A third of the sphere's sides and rings, the bevel in one step, and the tiny disc and the box left out.
    EXPECT_LT(far.parts[0].mesh->Triangles(), near.parts[0].mesh->Triangles() / 4);
    EXPECT_LT(far.body->Triangles(), near.body->Triangles() / 2);
    // The lower corner is set by the bevelled box, which is centred at y -2 and reaches (-1, -3,
    // -1). Fewer bevel steps must not shrink it.
    EXPECT_EQ(far.whole->LocalBounds().min, near.whole->LocalBounds().min);
    // Gathers the distinct colours of the body from both layers. White comes from the bevelled box
    // and green from the replacement. Red would mean that a box was kept against its "far" entry,
    // and blue that the tiny disc was.
    std::vector<Bytes4> colours;
    for (const int layer : {Mesh::kCasting, Mesh::kShadowless})
        for (const auto& vertex : far.body->GetLayer(layer).vertices)
            if (std::ranges::find(colours, vertex.color) == colours.end()) colours.push_back(vertex.color);
    EXPECT_THAT(colours, testing::UnorderedElementsAre(ToBytes(Color::Hex(0xFFFFFF)), ToBytes(Color::Hex(0x00FF00))));
}

/// What a look may cost; far detail is what is drawn when it is small, as on a shop's shelves or down a street.
struct Budget {
    std::vector<std::string_view> prefixes;
    // The largest number of triangles allowed in full and in far detail.
    int near, far;
};

TEST(Model, EveryFigureGoodAndVehicleKeepsToItsTriangleBudget) {
    TestRuntime runtime;
    // The first row that matches a key is used, so special cases must stand above the general one.
    // With "people/" placed first, the scooter would be held to 1400 and 550 instead of 1300 and
    // 600.
    const Budget budgets[] = {
        {{"items/book", "items/cash", "items/gem", "items/shelf_books"}, 150, 24},
        {{"items/toys/"}, 240, 150},
        {{"people/scooter", "stations/truck", "stations/street_car", "stations/street_motorcycle"}, 1300, 600},
        {{"people/"}, 1400, 550},
        {{"stations/store_shelf", "stations/science_shelf", "stations/magic_shelf", "stations/music_shelf",
          "stations/comic_shelf", "stations/toy_shelf"},
         600,
         200},
    };
    int checked = 0;
    for (const std::string& key : Assets::List("models", ".json")) {
        const auto budget = std::ranges::find_if(budgets, [&](const Budget& budget) {
            return std::ranges::any_of(budget.prefixes,
                                       [&](std::string_view prefix) { return key.starts_with(prefix); });
        });
        // Models without a budget are skipped before the row is used, since the end position must
        // not be dereferenced. Hair, hats and wear need their own test here, as they too start
        // with "people/".
        if (budget == std::end(budgets) || key.starts_with("people/hair") || key.starts_with("people/hats") ||
            key.starts_with("people/wear"))
            continue;
        const Model& model = Model::Load(key);
        EXPECT_LE(model.whole->Triangles(), budget->near) << key;
        EXPECT_GT(model.farBelow, 0) << key << " is never drawn in far detail";
        EXPECT_LE(model.Far().whole->Triangles(), budget->far) << key << " in far detail";
        ++checked;
    }
    // Guards against a pass with nothing tested, as when the list is empty or the prefixes no
    // longer match.
    EXPECT_GT(checked, 40);
}

TEST(MeshRenderer, BoundsFollowAtOnceAlsoWhileHidden) {
    TestRuntime runtime;
    Object& object = runtime.Spawn([](Object& root) { AddMesh(root, Mesh().Add(Shape::Box({2, 4, 6}), {})); }).Hide();
    object.SetPosition({10, 0, 0}).SetEuler({0, 90, 0}).SetLocalScale({1, -2, 1});
    // No frame has run since the moves. The quarter turn about y swaps the 2 and the 6, and the
    // scale of -2 makes the height 4 * 2 = 8, which must stay positive.
    const Bounds bounds = object.Get<MeshRenderer>().WorldBounds();
    EXPECT_LT(Distance(bounds.Center(), {10, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(bounds.Size(), {6, 8, 2}), 1e-4f);
}

TEST(MeshRenderer, ASwapKeepsSharedPartsWithWhatTheyHoldAndDropsTheRest) {
    TestRuntime runtime;
    auto& renderer = runtime.Spawn([](Object& root) { AddModel(root, "stations/printer2"); }).Get<MeshRenderer>();
    // "output" is a part of both printers, while "roll" is missing from the one swapped in.
    const Ref<Object> held = renderer.Part("output").AddChild("held"), roll = renderer.Part("roll");
    renderer.SetModel("stations/printer1");
    // The dropped part can no longer be found right after the swap, and after a frame the
    // reference to it is empty too.
    EXPECT_FALSE(renderer.Self().FindDescendant("roll"));
    runtime.Frames();
    EXPECT_FALSE(roll);
    // The held object must still hang from the current "output" part, so whatever lies in a shared
    // part survives the swap.
    EXPECT_EQ(held->Parent().Get(), &renderer.Part("output"));
}

} // namespace
} // namespace Engine
