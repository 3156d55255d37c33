#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/layout/OfficeLayout.h"
#include "game/kernel/OfficeModel.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/ads/AdsController.h"
#include "play/Profile.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr int kSecondsToGetBusy = 120;
constexpr int kFramesProfiled = 300;

void HireEveryone() {
    UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    while (!upgrades.IsMaxed(OfficeDataName::HelperHireLevel)) {
        upgrades.Buy(OfficeDataName::HelperHireLevel, UpgradeSystem::Payment::Ad);
    }
}

/// A frame of the fully built and staffed office, seen from where a station was bought. The budget: 0.8 ms of
/// simulation (p99 3 ms), 33 ms of drawing on a software rasteriser, 60,000 triangles, 150 draw calls and 250 MB.
void FullOffice(benchmark::State& state, const char* station) {
    Play play{{.everythingBought = true}};
    AdsController::RemoveAds(true);
    play.Wait(2);
    HireEveryone();
    play.Wait(kSecondsToGetBusy);
    play.WalkTo(OfficeLayout("office1").Station(station).Zone("unlock").center);

    Answer frame;
    for (auto _ : state) Profile(play, kFramesProfiled, frame);
    for (const std::string step : {"simulationMs", "drawMs"}) {
        state.counters[step] = frame[step]["mean"].get<double>();
        state.counters[step + "P99"] = frame[step]["p99"].get<double>();
    }
    for (const char* figure : {"triangles", "drawCalls", "residentMb"}) {
        state.counters[figure] = frame[figure].get<double>();
    }
}
BENCHMARK_CAPTURE(FullOffice, desks, "desk4")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, counter, "customerDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, fourDesk, "fourDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, bookHall, "scienceDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, storage, "comicDesk")->Iterations(1)->Unit(benchmark::kSecond);

/// Ten minutes of the full office from its opening, with customers coming and going, timed frame by frame without
/// drawing. The budget: no frame simulates for over 2 ms.
void TenMinutesOfTheFullOffice(benchmark::State& state) {
    constexpr int kFrames = 600 * Driver::kFramesPerSecond;
    constexpr double kLongestMs = 2;
    for (auto _ : state) {
        Play play{{.everythingBought = true}};
        AdsController::RemoveAds(true);
        play.Wait(2);
        HireEveryone();
        double worst = 0;
        int over = 0;
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            play.Frames();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            over += ms > kLongestMs;
        }
        state.counters["worstSimulationMs"] = worst;
        state.counters["framesOver2Ms"] = over;
    }
}
BENCHMARK(TenMinutesOfTheFullOffice)->Iterations(1)->Unit(benchmark::kSecond);

/// From a cold runtime to the first frame of the full office, reading every asset. The budget is 0.5 s.
void StartingTheFullOffice(benchmark::State& state) {
    Play play{{.everythingBought = true}};
    for (auto _ : state) {
        play.Restart();
        play.Frames();
    }
}
BENCHMARK(StartingTheFullOffice)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quillmont
