/*
 * Fills the room shortly after the first frame: helpers hired earlier go straight to work, and the
 * remaining figures queue in two lines. The first few in the queue also enter `helperList`, from
 * which each hire upgrade takes the front one and puts that same figure to work.
 */
#include "game/staff/HRRoom.h"

#include "engine/core/Random.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/staff/HireAnimController.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/utility/Timer.h"

namespace Quillmont {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr int kFigureCount = 10;
constexpr int kHireableCount = 5;

} // namespace

void HRRoom::OnEnabled() {
    WhileEnabled(HelperUpgradeHire::OnExecute(), &HRRoom::HiredHelper);
}

void HRRoom::OnFirstFrame() {
    Timer::Schedule(*this, kOpeningSeconds, [this] { SpawnHelpers(); });
}

// Each call creates a whole new set of figures, so it is meant to run once.
void HRRoom::SpawnHelpers() {
    const int hired = CurrentOffice().upgradeSystem->HiredCount;
    SpawnIn(hired);
    SpawnOut(hired);
}

void HRRoom::SpawnIn(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 scatter{Random::Range(-1, 1), 0, Random::Range(-2, 2)};
        Employ(Instantiate(_helper, hiredSpawn->Position() + scatter, kNoRotation).Get<HelperBase>());
    }
}

void HRRoom::SpawnOut(int count) {
    for (int index = count; index < kFigureCount; ++index) {
        const Object& line = index % 2 == 0 ? *outSpawnPoint : *outSpawnPoint2;
        // With 3 hired, indices 3 and 4 both get place 1, in different lines, and index 5 gets
        // place 2.
        const int placeInLine = (index - count) / 2 + 1;
        Object& figure = Instantiate(_helper, line.Position() + kForward * float(placeInLine), line.Rotation());
        auto& candidate = figure.Get<HelperBase>();
        // Earlier hires use up this number: with 3 hired, only indices 3 and 4 can be hired, and
        // the rest just stand in line.
        if (index < kHireableCount) helperList.emplace_back(candidate);
        figure.Get<HireAnimController>().SetAnimator(true);
        candidate.SetStateMachineState(false);
    }
}

void HRRoom::HiredHelper() {
    if (helperList.empty()) return;
    Employ(*helperList.front());
    helperList.pop_front();
}

void HRRoom::Employ(HelperBase& helper) const {
    helper.SetStateMachineState(true);
    helper.Initialized(helperHolderName);
    helper.Self().Get<HireAnimController>().SetAnimator(false);
}

} // namespace Quillmont
