// The same picture twice: through the engine, and with bare instanced GL as the floor to compare it with.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "BareGl.h"

#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowMap.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

constexpr int kColumns = 40, kRows = 50, kBoxes = kColumns * kRows;
constexpr float kEdge = 0.35f;
constexpr float kDegreesPerSecond = 90;
constexpr float kFrameSeconds = 1.f / 60;
constexpr float kFieldOfView = 50;
constexpr Vec3 kEye{0, 30, -22};
constexpr Color kBoxColor = Color::Hex(0xFF6B5B), kFloorColor = Color::Hex(0xF7C57F);

// Centres the grid on the origin, row by row. Box 0 lands at x = (0 - 19.5) * 0.5 = -9.75 and z =
// (0 - 24.5) * 0.7 = -17.15, box 1999 at 9.75 and 17.15. Half an edge of height rests the box on
// the floor.
Vec3 PlaceOf(int box) {
    return {(box % kColumns - (kColumns - 1) / 2.f) * 0.5f, kEdge / 2, (box / kColumns - (kRows - 1) / 2.f) * 0.7f};
}

SharedMesh BoxMesh() {
    return std::make_shared<Mesh>(Mesh().Add(Shape::Box(kOne), kBoxColor));
}

Mesh FloorMesh() {
    return Mesh().Add(Shape::Rectangle({100, 100}), kFloorColor, Placement(kZero, {-90, 0, 0}));
}

// Both benchmarks call this, so that they fill the same pixels without smoothing. The aspect ratio
// in BareBoxes repeats this size and must change with it.
void OpenPlainScreen() {
    Settings::Override("antiAliasing", false);
    Display::Resize({540, 960});
}

// Takes the angle from the clock, so all boxes stand at the same angle in a frame.
class Spinner final : public Component {
    void OnUpdate() override { Self().SetLocalRotation(Euler(0, float(Time::Now()) * kDegreesPerSecond, 0)); }
};

void SpinningBoxes(benchmark::State& state) {
    TestRuntime runtime;
    OpenPlainScreen();
    runtime.Spawn([](Object& root) {
        root.AddChild("camera", kEye).LookAt(kZero).Add<Camera>().fieldOfView = kFieldOfView;
        AddMesh(root.AddChild("floor"), FloorMesh());
        // Comes before the boxes are added, as they turn every frame and must not be made static.
        MakeStatic(root);
        const SharedMesh mesh = BoxMesh();
        for (int index = 0; index < kBoxes; ++index) {
            Object& box = root.AddChild("box", PlaceOf(index)).SetLocalScale(kEdge);
            box.Add<MeshRenderer>().SetMesh(mesh);
            box.Add<Spinner>();
        }
    });
    const auto frame = [] {
        Runtime::Current().Frame(kFrameSeconds, true);
        // GL may return before the work is done; waiting here brings the drawing into the measured
        // time.
        glFinish();
    };
    // An untimed frame first, which bears the cost of whatever is set up on first use.
    frame();
    for (auto _ : state) frame();
}
BENCHMARK(SpinningBoxes)->UseRealTime()->Unit(benchmark::kMillisecond);

void BareBoxes(benchmark::State& state) {
    TestRuntime runtime;
    OpenPlainScreen();
    const BarePasses passes(View{kEye, LookRotation(-kEye), kFieldOfView, 540.f / 960});
    BareMesh boxes(BoxMesh()->GetLayer(Mesh::kCasting)), floor(FloorMesh().GetLayer(Mesh::kShadowless));
    floor.Place({Mat4(1)});

    std::vector<Mat4> placements(kBoxes);
    float degrees = 0;
    const auto frame = [&] {
        // 90 degrees a second over 1/60 s makes 1.5 degrees a frame, the same speed as Spinner's.
        degrees += kDegreesPerSecond * kFrameSeconds;
        // Rotation and scale are the same for every box, so one matrix is computed and only its
        // last column, the position, differs.
        const Mat4 turned = Placement(kZero, {0, degrees, 0}, Vec3(kEdge));
        for (int index = 0; index < kBoxes; ++index)
            placements[index] = {turned[0], turned[1], turned[2], Vec4(PlaceOf(index), 1)};
        boxes.Place(placements);
        // The boxes are drawn in both passes, the floor only in the lit one, as it casts no
        // shadow.
        passes.Draw([&] { boxes.Draw(); },
                    [&] {
                        boxes.Draw();
                        floor.Draw();
                    });
        glFinish();
    };
    frame();
    for (auto _ : state) frame();
}
BENCHMARK(BareBoxes)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
