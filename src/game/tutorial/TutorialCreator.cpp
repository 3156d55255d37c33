/*
 * Walks a chain of steps by one stored index. On start-up the steps are split at that index into
 * passed and coming ones. After that, ShowNextTutorialIfHas starts a due step through a routine,
 * which waits, binds the step to a view and shows it. HideTutorial moves the index on, and the
 * next request then finds the following step. The routine calls back into TutorialManager for
 * short steps, so the two classes re-enter each other.
 */
#include "game/tutorial/TutorialCreator.h"

#include "engine/platform/Store.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmont {
namespace {

constexpr std::string_view kStepKey = "tutorial_index";

} // namespace

int TutorialCreator::StepIndex() {
    return Store::GetInt(kStepKey);
}

std::shared_ptr<TutorialModel> TutorialCreator::NextStep() const {
    // A negative index turns into a huge one here, so it reads as past the end and gives null.
    const auto index = size_t(StepIndex());
    return index < tutorialModels.size() ? tutorialModels[index] : nullptr;
}

void TutorialCreator::Initialized() {
    SetDefualtTutObject();
    InitModelList();
}

void TutorialCreator::SetDefualtTutObject() {
    for (const Ref<Tutorial>& view : tutList) view->Self().Hide();
}

// With a stored index of 2, steps 0 and 1 run their after-arrive actions and step 2 onwards the
// before-arrive ones. Passed steps repeat their actions at each initialization, so those actions
// must bear repetition.
void TutorialCreator::InitModelList() {
    for (int index = 0; const auto& step : tutorialModels) {
        const bool passed = index++ < StepIndex();
        step->SetJustInObjects(false);
        step->SetAfterObjects(passed);
        RunActions(passed ? step->actionAfterArriveTut : step->actionBeforeArraiveTut);
    }
}

void TutorialCreator::ShowNextTutorialIfHas() {
    const auto step = NextStep();
    // A view that was hidden by HidePassedTutorial still holds its step, so that step is not
    // started again until Hide drops the view.
    if (!step || _pendingStart.Running() || (currentTutorial && currentTutorial->GetModel() == step)) return;
    if (step->IsDue()) _pendingStart = StartRoutine(StartStep());
}

Routine TutorialCreator::StartStep() {
    co_await Seconds(NextStep()->befourTutWaitTime);
    // Cleared before the short-step branch, which comes back to ShowNextTutorialIfHas through
    // EndTutorial and would be turned away while a start is pending.
    _pendingStart = {};
    // Read again, because an event may have passed the step during the wait.
    const auto step = NextStep();
    if (!step) co_return;
    SetCurrentTutorial(step);
    if (step->isShortTut) {
        TutorialManager::Instance()->EndTutorial();
        co_return;
    }
    const Ref<Tutorial> view = currentTutorial;
    // Both listeners are attached before the view is shown, so nothing raised while showing is
    // missed.
    ListenOnce(*this, view->OnStart, [this, view] { OnStepStarted(*view); });
    ListenOnce(*this, view->OnFinish, [step] {
        MissionCreator::HideGuidLine();
        Simulation::Schedule<TutorialFinish>().tutorialData = step;
    });
    if (step->tutorialPoint) {
        view->Show();
    } else {
        view->ShowWithoutPoint();
    }
}

void TutorialCreator::SetCurrentTutorial(const std::shared_ptr<TutorialModel>& step) {
    currentTutorial = GetTutorialObj(tutList);
    currentTutorial->SetModel(step);
    step->SetJustInObjects(true);
    step->SetAfterObjects(true);
    RunActions(step->actionAfterArriveTut);
    RunActions(step->actionJustInTut);
}

void TutorialCreator::OnStepStarted(Tutorial& view) {
    view.Self().Show();
    if (const Ref<Object> point = view.GetModel()->tutorialPoint) {
        MissionCreator::ShowGuidLine(point->SetPosition(Flat(point->Position())));
    }
    Simulation::Schedule<TutorialStart>().tutorialData = view.GetModel();
}

// Needs a step that has been started; before that the index stays put. Each call adds one, so call
// it once per step.
void TutorialCreator::HideTutorial() {
    if (!currentTutorial) return;
    currentTutorial->Hide();
    Store::SetInt(kStepKey, StepIndex() + 1);
}

void TutorialCreator::HidePassedTutorial() {
    if (currentTutorial) currentTutorial->Hide();
}

void TutorialCreator::Hide() {
    HidePassedTutorial();
    currentTutorial = nullptr;
    Self().Hide();
}

std::shared_ptr<TutorialModel> TutorialCreator::GetTutorialModel(std::string_view id) const {
    for (const auto& step : tutorialModels) {
        if (step->Id == id) return step;
    }
    return nullptr;
}

// A stored 2 counts as complete, a stored 1 does not.
bool TutorialCreator::tutorialComplete() const {
    return Store::GetInt(tutorialID) > 1;
}

void TutorialCheck::OnFirstFrame() {
    if (Self().Get<TutorialCreator>().tutorialComplete()) Self().Hide();
}

} // namespace Quillmont
