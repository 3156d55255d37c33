#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "BareGl.h"
#include "content/layout/OfficeLayout.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/bookstore/Thief.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/restoration/AncientBooks.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/ads/AdsController.h"
#include "play/Profile.h"
#include "play/Walker.h"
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

/// The fully built and staffed office, after a while, where a station was bought.
void GetBusy(Play& play, const char* station) {
    AdsController::RemoveAds(true);
    play.Wait(2);
    HireEveryone();
    play.Wait(kSecondsToGetBusy);
    play.WalkTo(OfficeLayout("office1").Station(station).Zone("unlock").center);
}

/// The figures of a profiled frame.
void Report(benchmark::State& state, const Answer& frame) {
    for (const std::string step : {"simulationMs", "drawMs"}) {
        state.counters[step] = frame[step]["mean"].get<double>();
        state.counters[step + "P99"] = frame[step]["p99"].get<double>();
    }
    for (const char* figure :
         {"drawThreadMs", "drawCpuMs", "triangles", "shadowTriangles", "drawCalls", "residentMb"}) {
        state.counters[figure] = frame[figure].get<double>();
    }
}

/// Profiles the game's frames, and reports each figure of the profile.
void ProfileFrames(benchmark::State& state, Play& play) {
    Answer frame;
    for (auto _ : state) Profile(play, kFramesProfiled, frame);
    Report(state, frame);
}

/// A frame of the fully built and staffed office, seen from where a station was bought. The budget: 0.8 ms of
/// simulation (p99 3 ms), 16.7 ms of drawing (p99 25 ms) on a software rasteriser, 60,000 triangles, 150 draw calls
/// and 250 MB.
void FullOffice(benchmark::State& state, const char* station) {
    Play play{{.everythingBought = true}};
    GetBusy(play, station);

    ProfileFrames(state, play);
}
BENCHMARK_CAPTURE(FullOffice, desks, "desk4")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, counter, "customerDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, fourDesk, "fourDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, bookHall, "scienceDesk")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullOffice, storage, "comicDesk")->Iterations(1)->Unit(benchmark::kSecond);

/// A frame of a later office with everything bought, once its customers have filled it. The budget is the first
/// office's.
void CrowdedOffice(benchmark::State& state, const char* scene) {
    Play play{{.everythingBought = true, .scene = scene}};
    AdsController::RemoveAds(true);
    play.Wait(kSecondsToGetBusy);

    ProfileFrames(state, play);
    state.counters["customers"] = double(CurrentOffice().customersList.size());
}

/// The book store with every area, the counter and its helpers: up to 48 customers walking, choosing, queueing and
/// paying.
void CrowdedBookStore(benchmark::State& state) {
    CrowdedOffice(state, "Office2");
}
BENCHMARK(CrowdedBookStore)->Iterations(1)->Unit(benchmark::kSecond);

/// The whole store from its packing table on the pavement: the queue of vehicles and the street in view, and the
/// thief on a visit.
void StreetOrders(benchmark::State& state) {
    Play play{{.everythingBought = true, .scene = "Office2"}};
    AdsController::RemoveAds(true);
    play.Wait(kSecondsToGetBusy);
    ThiefManager& thief = *Simulation::GetModel<Office2Model>().thiefManager;
    thief.lastThiefTimeInSeconds = -thief.thiefSecondsInterval; // He is due at once.
    play.WalkTo(play.Find("outdoorOrders/cash").Position());

    ProfileFrames(state, play);
    state.counters["vehicles"] = double(Scenes::FindAll<OutdoorVehicle>(Hidden::Include).size());
    state.counters["vehiclesOnStreet"] = double(Scenes::FindAll<OutdoorVehicle>().size());
    state.counters["thiefAbout"] = thief.spawner->thiefBrain->IsActive() ? 1 : 0;
}
BENCHMARK(StreetOrders)->Iterations(1)->Unit(benchmark::kSecond);

/// The library with both cashiers and their helpers, every shelf group and desk: eight readers queueing, fetching,
/// reading and leaving.
void CrowdedLibrary(benchmark::State& state) {
    CrowdedOffice(state, "Office3");
}
BENCHMARK(CrowdedLibrary)->Iterations(1)->Unit(benchmark::kSecond);

/// A frame of the library's restoration, brushing: the finger held down on the full dust layer, which is cast at and
/// painted every frame, with the rest of the built library running behind. The budget is the first office's.
void Restoration(benchmark::State& state) {
    Play play{{.everythingBought = true, .scene = "Office3"}};
    AdsController::RemoveAds(true);
    play.Wait(2);
    const OfficeLayout layout("office3");
    play.WalkTo(layout.Zone("ancientPile", "send").center);
    play.Wait(2);
    // Stepping on the spot starts the work, which puts him at the table's end: the walk ends there.
    static_cast<void>(Walker(play).WalkTo(layout.Station("workTable").Zone("activate").center, 60,
                                          [] { return AncientBooksMain::Instance()->activeEditing; }));
    play.Wait(2);
    if (!AncientBooksMain::Instance()->activeEditing) return state.SkipWithError("no restoration started");
    const Vec2 middle = Vec2(Display::Size()) / 2.f;
    play.Press(middle);
    play.Move(middle + Vec2(20, 10));

    Answer frame;
    for (auto _ : state) Profile(play, kFramesProfiled, frame);
    play.Release();
    Report(state, frame);
}
BENCHMARK(Restoration)->Iterations(1)->Unit(benchmark::kSecond);

/// Ten minutes of the full office from its opening, with customers coming and going, timed frame by frame without
/// drawing, in the thread's own time. The budget: no frame simulates for over 2 ms. Beside it, the frames' time on the
/// wall clock, where waits for the disk show that the thread's time leaves out (and, on a busy machine, other work).
void TenMinutesOfTheFullOffice(benchmark::State& state) {
    constexpr int kFrames = 600 * Driver::kFramesPerSecond;
    constexpr double kLongestMs = 2;
    for (auto _ : state) {
        Play play{{.everythingBought = true}};
        AdsController::RemoveAds(true);
        play.Wait(2);
        HireEveryone();
        double worst = 0, worstWall = 0;
        int over = 0, overOnTheWall = 0, worstFrame = 0;
        for (int i = 0; i < kFrames; ++i) {
            const double start = CpuMilliseconds();
            const auto wallStart = std::chrono::steady_clock::now();
            play.Frames();
            const double ms = CpuMilliseconds() - start;
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
            if (ms > worst) {
                worst = ms;
                worstFrame = i;
            }
            worstWall = std::max(worstWall, wall);
            over += ms > kLongestMs;
            overOnTheWall += wall > kLongestMs;
        }
        state.counters["worstSimulationMs"] = worst;
        state.counters["worstAtSecond"] = double(worstFrame) / Driver::kFramesPerSecond;
        state.counters["framesOver2Ms"] = over;
        state.counters["worstWallMs"] = worstWall;
        state.counters["framesOver2MsOnTheWall"] = overOnTheWall;
    }
}
BENCHMARK(TenMinutesOfTheFullOffice)->Iterations(1)->Unit(benchmark::kSecond);

/// The meshes of one picture, each drawn instanced at all its places, and the scenery's stretches in view.
class BarePicture {
public:
    explicit BarePicture(const DrawList& list) {
        for (const auto* items : {&list.Opaque(), &list.SeeThrough(), &list.ShadowOnly()}) {
            const bool seen = items != &list.ShadowOnly();
            for (const DrawList::Item& item : *items)
                (seen ? _seen : _unseen)[{item.mesh, item.casts}].push_back(item.placement);
        }
        for (auto& [mesh, placements] : _seen) _meshes.push_back(Upload(*mesh.first, true, mesh.second));
        for (auto& [mesh, placements] : _unseen) _meshes.push_back(Upload(*mesh.first, false, true));
        Mesh::Layer scenery = list.Scenery()->GetLayer(Mesh::kCasting);
        _sceneryCasting = scenery.indices.size();
        scenery.Append(list.Scenery()->GetLayer(Mesh::kShadowless), Mat4(1), {});
        _scenery = std::make_unique<BareMesh>(scenery);
        _scenery->Place({Mat4(1)});
        _stretches = list.SeenScenery();
    }

    /// As the objects move, their places are sent anew each frame.
    void Place() {
        size_t mesh = 0;
        for (auto* group : {&_seen, &_unseen})
            for (const auto& [_, placements] : *group) _meshes[mesh++].bare->Place(placements);
    }
    void DrawCasters() const {
        for (const Part& part : _meshes)
            if (part.casting) part.bare->Draw(part.casting);
        _scenery->Draw(_sceneryCasting);
    }
    void DrawSeen() const {
        for (const Part& part : _meshes)
            if (part.seen) part.bare->Draw();
        for (const auto [first, count] : _stretches) _scenery->gpu.Draw(first, count, 1);
    }

private:
    struct Part {
        std::unique_ptr<BareMesh> bare;
        size_t casting;
        bool seen;
    };

    static Part Upload(const Mesh& mesh, bool seen, bool casts) {
        Mesh::Layer joined = mesh.GetLayer(Mesh::kCasting);
        const size_t casting = casts ? joined.indices.size() : 0;
        joined.Append(mesh.GetLayer(Mesh::kShadowless), Mat4(1), {});
        return {std::make_unique<BareMesh>(joined), casting, seen};
    }

    /// By mesh, and whether it casts a shadow.
    std::map<std::pair<const Mesh*, bool>, std::vector<Mat4>> _seen, _unseen;
    std::vector<Part> _meshes;
    std::unique_ptr<BareMesh> _scenery;
    size_t _sceneryCasting = 0;
    std::vector<DrawList::Stretch> _stretches;
};

/// The floor for `FullOffice`: the same picture's triangles, with bare instanced GL, smoothed as the game chooses (on a
/// software rasteriser, drawn at three quarters of the size and brought up by the edge blur), or in another way given
/// by the argument, at the whole size, for comparing them. It draws no text or controls: the HUD, which the office
/// draws over its world, is about a tenth of its work. The time is that of one frame, drawn and finished; the CPU
/// time is that of every thread, the rasteriser's among them.
void BareOffice(benchmark::State& state, const char* station) {
    Play play{{.everythingBought = true}};
    GetBusy(play, station);
    Runtime::Current().Draw();
    BarePicture picture(Runtime::Get<RenderWorld>().LastPicture());

    std::optional<FrameTarget> own;
    if (state.range(0) >= 0) own.emplace(Display::Size(), AntiAliasing(state.range(0)));
    const BarePasses passes(Runtime::Get<RenderWorld>().LastPicture().GetView(), own ? &*own : nullptr);
    const auto frame = [&] {
        picture.Place();
        passes.Draw([&] { picture.DrawCasters(); }, [&] { picture.DrawSeen(); });
        if (!own) return Display::Finish();
        own->Resolve();
        glFinish();
    };
    frame();
    for (auto _ : state) frame();
}
BENCHMARK_CAPTURE(BareOffice, desks, "desk4")
    ->ArgName("smoothing")
    ->Arg(-1)
    ->Arg(int(AntiAliasing::None))
    ->Arg(int(AntiAliasing::Multisample))
    ->Arg(int(AntiAliasing::EdgeBlur))
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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
