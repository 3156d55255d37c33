/*
 * Carries out the bot's walks and waits, which share one test for breaking off, `Interrupted`.
 * `SetOut` records the deadline and the mission that this test compares with, so it comes before
 * the walks and waits of an errand. `Enter` builds on `WalkTo` and adds a step outside when the
 * manager already touches the zone.
 */
#include "play/bot/Legs.h"

#include "engine/navigation/NavMesh.h"
#include "engine/platform/Display.h"
#include "engine/ui/UiSystem.h"
#include "game/player/Player.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Survey.h"

namespace Quillmont {
namespace {

constexpr double kLongestWalkSeconds = 20;
constexpr float kStepOut = 3;
constexpr double kGlanceSeconds = 0.25; ///< A newcomer does not dash from one thing to the next.

} // namespace

bool Legs::IsCovered() {
    return Runtime::Current().Suspended() || WindowController::IsDialogShowing() ||
           UiSystem::Blocks(Vec2(Display::Size()) / 2.0f);
}

void Legs::SetOut(DateTime deadline) {
    _deadline = deadline;
    _mission = Survey::Mission();
    Stand(kGlanceSeconds);
}

bool Legs::Interrupted() const {
    // A passed deadline keeps this true until `SetOut` gives a new one, so it also holds for the
    // later steps of the same errand.
    return Time::WallClock() > _deadline || Survey::Mission() != _mission || IsCovered();
}

bool Legs::WalkTo(const Vec3& point) {
    return _walker.WalkTo(point, kLongestWalkSeconds, [this] { return Interrupted(); });
}

bool Legs::Enter(const Object& zone) {
    const Vec3 middle = Flat(zone.Position());
    if (Survey::Touches(zone, Survey::Manager().Self().Position())) StepOutOf(zone);
    return WalkTo(middle);
}

void Legs::StepOutOf(const Object& zone) {
    // A straight step first: the nearest floor on one side may lie behind a wall, a long walk round.
    const Vec3 here = Flat(Survey::Manager().Self().Position());
    std::optional<Vec3> roundabout;
    for (const Vec3& side : {-kForward, kRight, -kRight, kForward}) {
        const auto outside = NavMesh::Current().Nearest(Flat(zone.Position()) + side * kStepOut, 1);
        // A wide zone can reach this far: with a half width of 2.5, a point 3 from the middle is
        // 0.5 beyond the edge, still within the body's reach of 0.7.
        if (!outside || Survey::Touches(zone, *outside)) continue;
        if (NavMesh::Current().IsClear(here, *outside)) {
            WalkTo(*outside);
            return;
        }
        if (!roundabout) roundabout = outside;
    }
    if (roundabout) WalkTo(*roundabout);
}

void Legs::Stand(double seconds, const std::function<bool()>& done) {
    // The result is dropped, so a caller who must know why the wait ended looks at the state
    // itself, as `Transfer` does with its count.
    std::ignore = _driver.RunUntil([&] { return Interrupted() || (done && done()); }, seconds);
}

} // namespace Quillmont
