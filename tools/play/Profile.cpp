/*
 * Measures the time that frames take and the amount they draw, and writes the figures into an
 * answer. The overload for a Driver wraps it in a function that runs frames and hands this to the
 * general one. That one times simulation and drawing separately for each frame, then reports means
 * and high percentiles.
 */
#include "play/Profile.h"

#include <chrono>
#include <cmath>
#include <numeric>

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/render/GpuMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace Quillmont {
namespace {

constexpr double kBytesPerMegabyte = 1 << 20;

// Uses the steady clock, which does not jump when the system's time is set.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy to sort, and needs at least one sample. The percentile is a real sample: of 150,
// the 149th in order; of 50, the highest.
Answer Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto count = double(samples.size());
    return {{"mean", std::accumulate(samples.begin(), samples.end(), 0.0) / count},
            {"p99", samples[size_t(std::ceil(count * 0.99)) - 1]}};
}

// Finish is timed along with Draw, so the drawing figures cover both.
void DrawToTheEnd() {
    Runtime::Current().Draw();
    Display::Finish();
}

} // namespace

void Profile(Driver& driver, int frames, Answer& answer) {
    Profile([&] { driver.Frames(); }, frames, answer);
}

void Profile(const std::function<void()>& simulate, int frames, Answer& answer) {
    // Zero frames would leave Summary without samples and make the averages divide by zero.
    if (frames < 1) Raise("a profile needs at least one frame");
    // The first picture of a run also loads textures, and compiles shaders unless they were prepared while loading.
    const double firstDrawing = MillisecondsOf(DrawToTheEnd);

    // A copy, taken after the first drawing to keep that out of the averages. A reference would
    // follow the running totals and show no difference at the end.
    const DrawStats before = Runtime::Get<DrawStats>();
    std::vector<double> simulation, drawing;
    long uiCalls = 0;
    double drawingThread = 0, drawingProcess = 0;
    for (int frame = 0; frame < frames; ++frame) {
        simulation.push_back(MillisecondsOf(simulate));
        // Both CPU clocks are read right around the drawing, so the simulation's work is not
        // counted.
        const double threadBefore = CpuMilliseconds();
        const double processBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        drawing.push_back(MillisecondsOf(DrawToTheEnd));
        drawingThread += CpuMilliseconds() - threadBefore;
        drawingProcess += CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        // Added up frame by frame, while the other draw counts come from the difference between
        // two totals.
        uiCalls += UiSystem::DrawCalls();
    }
    const DrawStats& after = Runtime::Get<DrawStats>();

    answer["simulationMs"] = Summary(std::move(simulation));
    answer["drawMs"] = Summary(std::move(drawing));
    answer["drawThreadMs"] = drawingThread / frames;
    answer["drawCpuMs"] = drawingProcess / frames;
    answer["firstDrawMs"] = firstDrawing;
    answer["triangles"] = (after.triangles - before.triangles) / frames;
    answer["shadowTriangles"] = (after.shadowTriangles - before.shadowTriangles) / frames;
    answer["drawCalls"] = (after.drawCalls - before.drawCalls + uiCalls) / frames;
    answer["objects"] = Runtime::Get<World>().ObjectCount();
    answer["residentMb"] = double(Device::ResidentBytes()) / kBytesPerMegabyte;
}

double CpuMilliseconds(clockid_t clock) {
    // Zeroed first, so a clock that cannot be read gives 0. Otherwise 2 seconds and 500,000,000
    // nanoseconds make 2500.
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace Quillmont
