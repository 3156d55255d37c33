#include <benchmark/benchmark.h>

#include <algorithm>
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

/// Runs frames until the scene is current, and adds the real time of the longest of them, which built the scene.
int RunUntilScene(Play& play, std::string_view scene, double& loading) {
    int frame = 0;
    double longest = 0;
    for (; Scenes::CurrentName() != scene; ++frame) {
        if (frame > 60 * Driver::kFramesPerSecond) throw std::runtime_error("the trip does not arrive");
        const auto start = std::chrono::steady_clock::now();
        play.Frames();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        longest = std::max(longest, seconds);
    }
    loading += longest;
    play.Frames();
    return frame;
}

/// From the full office to the map and back, through the loading window. The driver runs the window's fixed waits as
/// fast as it can; `loadingSeconds` is the real time of the two frames that built a scene, which a player waits for
/// beyond them. Its budget is 2 s for the trip.
void TripToTheMapAndBack(benchmark::State& state) {
    Play play{{.everythingBought = true, .store = kOnBoarded}};
    play.Wait(2);
    double loading = 0;
    int frames = 0;
    for (auto _ : state) {
        CurrentOffice().mainPanel->OpenMap();
        frames += RunUntilScene(play, "OfficeMap", loading);
        OfficeBuilding::Travel("Office1");
        frames += RunUntilScene(play, "Office1", loading);
    }
    state.counters["loadingSeconds"] = benchmark::Counter(loading, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TripToTheMapAndBack)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace Quillmont
