// A store fuller than any office: what the engine must draw and simulate at 60 frames a second.
#include <benchmark/benchmark.h>

#include "content/templates/Figure.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "play/Profile.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

constexpr int kWalkers = 60, kBooks = 2000, kTokens = 200, kVehicles = 30;
// With the floor's centre at z = -2 it reaches from -25 to 21 in z and from -20 to 20 in x.
constexpr Vec2 kFloor{40, 46};
constexpr int kShelfRows = 8, kTiers = 3;
constexpr float kShelfLength = 30, kShelfDepth = 1.2f, kTierHeight = 1.3f, kBookPitch = 0.36f;
constexpr float kFirstShelfZ = -1, kShelfStep = 3.2f;
constexpr float kCounterZ = -9, kStreetZ = -17;
constexpr int kFramesProfiled = 300;
/// The game's camera, drawn back until the whole floor is in view.
constexpr Vec3 kCameraOffset = Vec3{0, 23.4f, -17.2f} * 3.f;
constexpr Vec3 kCameraTarget{0, 0, -3};

constexpr const char* kLooks[] = {"customer1",    "customer2",      "customer3",     "customer4",
                                  "customer5",    "customer6",      "customer7",     "customer8",
                                  "paper_helper", "cashier_helper", "storage_helper"};
constexpr const char* kBookModels[] = {"items/book_science", "items/book_magic", "items/book_music",
                                       "items/book_comic"};

// Gives x from -19 to 19 and z from -13 to -10.5, a strip between the street and the counter,
// whose near edge is at -9.8. The margins keep walkers off the floor's sides and out of the
// counter.
Vec3 AnywhereInFront() {
    return {Random::Range(-kFloor.x / 2 + 1, kFloor.x / 2 - 1), 0, Random::Range(kStreetZ + 4, kCounterZ - 1.5f)};
}

/// Walks from one random spot of the shop's front to the next.
class Wanderer final : public Component {
    // An agent without a path has either arrived or not yet set out, so this starts the first walk
    // as well. It needs a NavAgent on the same object.
    void OnUpdate() override {
        auto& agent = Self().Get<NavAgent>();
        if (!agent.HasPath()) agent.SetDestination(AnywhereInFront());
    }
};

// Lifts the box by half its height, so that its underside lies at the object's origin and its top
// at `size.y`.
Mesh Slab(Vec3 size, Color color) {
    return Mesh().Add(Shape::Box(size), color, Placement(Vec3{0, size.y / 2, 0}));
}

void BuildShelves(Object& root) {
    // One mesh serves the planks of all rows and tiers.
    const SharedMesh plank = std::make_shared<Mesh>(Slab({kShelfLength, 0.12f, kShelfDepth}, Color::Hex(0xC9834A)));
    int book = 0;
    for (int row = 0; row < kShelfRows; ++row) {
        Object& shelf = root.AddChild("shelf", {0, 0, kFirstShelfZ + float(row) * kShelfStep});
        // A single solid, 3.9 high, stands for the whole shelf, so planks and books need none of
        // their own.
        AddSolid(shelf, {kShelfLength, kTierHeight * kTiers, kShelfDepth});
        for (int tier = 0; tier < kTiers; ++tier) {
            shelf.AddChild("plank", {0, float(tier) * kTierHeight, 0}).Add<MeshRenderer>().SetMesh(plank);
        }
        // Books come and go, as customers take them.
        MakeStatic(shelf);
        for (int tier = 0; tier < kTiers; ++tier) {
            // The first book stands at x = -14.7 and the 83rd at 14.82, the last below 15. `book`
            // runs on across tiers and rows, both as the limit and to choose the model, so
            // neighbours differ.
            for (float x = -kShelfLength / 2 + 0.3f; x < kShelfLength / 2 && book < kBooks; x += kBookPitch, ++book) {
                // Upright, the spine towards the camera, as a shop shows them.
                Object& shown = shelf.AddChild("book", {x, float(tier) * kTierHeight + 0.12f + 0.53f, 0});
                shown.SetLocalEuler({-90, 90, 0});
                AddModel(shown, kBookModels[book % std::size(kBookModels)]);
            }
        }
    }
}

void BuildCounterWithCash(Object& root) {
    Object& counter = root.AddChild("counter", {0, 0, kCounterZ});
    AddMesh(counter, Slab({kShelfLength, 1, 1.6f}, Color::Hex(0xFFF4DF)));
    AddSolid(counter, {kShelfLength, 1, 1.6f});
    constexpr int kPiles = 20, kPerPile = kTokens / kPiles;
    for (int token = 0; token < kTokens; ++token) {
        // Fills one pile of 10 before the next. Token 37 is level 7 of pile 3: x = (3 - 9.5) * 1.4
        // = -9.1, y = 1 + 7 * 0.3 = 3.1. The 1 is the height of the counter, so the two must
        // change together.
        const int pile = token / kPerPile, level = token % kPerPile;
        const Vec3 at{(float(pile) - (kPiles - 1) / 2.f) * 1.4f, 1 + float(level) * 0.3f, 0};
        AddModel(counter.AddChild("cash", at), "items/cash");
    }
}

void BuildParkedVehicles(Object& root) {
    constexpr int kTrucks = 10;
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
        const bool truck = vehicle < kTrucks;
        // Counts afresh within each kind, so that each row is centred on its own. Vehicle 10 is
        // the first scooter, place 0, at x = -9.5 * 1.9 = -18.05; the ten trucks span -17.55 to
        // 17.55, in a row 5 further out.
        const int place = truck ? vehicle : vehicle - kTrucks;
        const float x = truck ? (float(place) - (kTrucks - 1) / 2.f) * 3.9f
                              : (float(place) - (kVehicles - kTrucks - 1) / 2.f) * 1.9f;
        Object& parked = root.AddChild("vehicle", {x, 0, truck ? kStreetZ - 5 : kStreetZ});
        AddModel(parked, truck ? "stations/truck" : "people/scooter");
    }
}

void BuildStore(Object& root) {
    root.AddChild("camera", kCameraTarget + kCameraOffset).LookAt(kCameraTarget).Add<Camera>();
    Object& floor = root.AddChild("floor", {0, 0, -2});
    AddGround(floor, kFloor);
    AddMesh(floor, Mesh().Add(Shape::Rectangle(kFloor), Color::Hex(0xF4EDE1), Placement(kZero, {-90, 0, 0})));
    MakeStatic(floor);
    BuildShelves(root.AddChild("shelves"));
    BuildCounterWithCash(root);
    BuildParkedVehicles(root);
}

void AddWalkers() {
    for (int walker = 0; walker < kWalkers; ++walker) {
        Object& body = Scenes::Root().AddChild("walker");
        AddWalkerBody(body);
        // The agent goes on before Wanderer, which asks for it in each update.
        body.Add<NavAgent>().Warp(AnywhereInFront());
        body.Add<Wanderer>();
        // With 11 looks for 60 walkers, the first five looks appear six times and the others five.
        AddStaffFigure(body, kLooks[walker % std::size(kLooks)]).SetAnimation(AnimationController::AnimationType::Walk);
    }
}

/// 60 walking figures, 2,000 books on shelves, 200 cash tokens and 30 parked vehicles, all in view. The budget: 0.8 ms
/// of simulation, 16.7 ms of drawing on a software rasteriser, 60,000 triangles, 150 draw calls and 250 MB. The time
/// is that of one frame, simulated, drawn and finished; the counters come from profiling 300 of them.
void CrowdedStore(benchmark::State& state) {
    TestRuntime runtime;
    runtime.Spawn(BuildStore);
    AddWalkers();
    // All walkers ask for their first path at once; a second of play keeps that burst out of the
    // profile.
    runtime.Wait(1);

    Answer frame;
    // Runs ahead of the timed loop, so its 300 frames add nothing to the reported time.
    Profile([&] { runtime.Frames(); }, kFramesProfiled, frame);
    // A std::string, not a char pointer, so that "P99" can be appended below. These two figures
    // hold a mean and a p99, those of the next loop a single number.
    for (const std::string step : {"simulationMs", "drawMs"}) {
        state.counters[step] = frame[step]["mean"].get<double>();
        state.counters[step + "P99"] = frame[step]["p99"].get<double>();
    }
    for (const char* figure :
         {"drawThreadMs", "drawCpuMs", "triangles", "shadowTriangles", "drawCalls", "residentMb"}) {
        state.counters[figure] = frame[figure].get<double>();
    }
    for (auto _ : state) {
        runtime.Frames();
        Runtime::Current().Draw();
        Display::Finish();
    }
}
// Real time, because the CPU time of this thread would miss drawing done on other threads.
BENCHMARK(CrowdedStore)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quillmont
