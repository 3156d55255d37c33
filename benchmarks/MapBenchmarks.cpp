#include <benchmark/benchmark.h>

#include <chrono>

#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/map/MapCamera.h"
#include "game/map/MapController.h"
#include "play/Profile.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr int kFramesProfiled = 300;
constexpr double kSlowFrameSeconds = 0.05; ///< A frame that long has built or read a scene.
const Store::Entries kOnBoarded{{"MapOnBoarding", 1}};

/// A frame of the city map with the camera raised to show all three offices and the traffic. The budget is the
/// office's: 16.7 ms of drawing on a software rasteriser at 540x960.
void TheMap(benchmark::State& state) {
    Play play{{.store = kOnBoarded, .scene = "OfficeMap"}};
    play.Wait(1);
    play.Press({270, 200});
    for (int frame = 1; frame <= 60; ++frame) play.Move({270, 200 + 12.0f * float(frame)});
    play.Release();
    play.Wait(1);

    Answer frame;
    for (auto _ : state) Profile(play, kFramesProfiled, frame);
    for (const std::string step : {"simulationMs", "drawMs"}) {
        state.counters[step] = frame[step]["mean"].get<double>();
        state.counters[step + "P99"] = frame[step]["p99"].get<double>();
    }
    for (const char* figure : {"drawCpuMs", "triangles", "shadowTriangles", "drawCalls", "residentMb"}) {
        state.counters[figure] = frame[figure].get<double>();
    }
    state.counters["height"] = Scenes::Find<CameraMove>()->Self().Position().y;
}
BENCHMARK(TheMap)->Iterations(1)->Unit(benchmark::kSecond);

/// Runs frames until the scene is current, and adds the real time of the frames that loaded something.
void RunUntilScene(Play& play, std::string_view scene, double& loading) {
    for (int frame = 0; Scenes::CurrentName() != scene; ++frame) {
        if (frame > 60 * Driver::kFramesPerSecond) throw std::runtime_error("the trip does not arrive");
        const auto start = std::chrono::steady_clock::now();
        play.Frames();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > kSlowFrameSeconds) loading += seconds;
    }
    play.Frames();
}

/// From the full office to the map and back, through the loading window. `loadingSeconds` is the real time of the
/// frames that read and built a scene, beyond the window's fixed waits; its budget is 2 s for the trip.
void TripToTheMapAndBack(benchmark::State& state) {
    Play play{{.everythingBought = true, .store = kOnBoarded}};
    play.Wait(2);
    double loading = 0;
    for (auto _ : state) {
        CurrentOffice().mainPanel->OpenMap();
        RunUntilScene(play, "OfficeMap", loading);
        OfficeBuilding::Travel("Office1");
        RunUntilScene(play, "Office1", loading);
    }
    state.counters["loadingSeconds"] = benchmark::Counter(loading, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TripToTheMapAndBack)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace Quillmont
