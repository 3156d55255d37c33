#pragma once

#include "game/tutorial/Tutorial.h"

namespace Quillmont {

/// Shows the steps of a tutorial one after another. The place in the chain is one stored number, which all chains
/// share.
class TutorialCreator final : public Component {
public:
    static int StepIndex();

    /// Hides the views, and restores what the steps before the stored one have switched on.
    void Initialized();
    void ShowNextTutorialIfHas();
    /// Passes the current step.
    void HideTutorial();
    /// Hides the current step without passing it.
    void HidePassedTutorial();
    void Hide();

    /// Null if there is no such step.
    std::shared_ptr<TutorialModel> GetTutorialModel(std::string_view id) const;
    /// The step at the stored place; null past the end.
    std::shared_ptr<TutorialModel> NextStep() const;
    bool IsShowing(std::string_view id) const { return currentTutorial && currentTutorial->GetModel()->Id == id; }
    bool tutorialComplete() const;

    std::vector<std::shared_ptr<TutorialModel>> tutorialModels;
    std::array<Ref<Tutorial>, 2> tutList; ///< They take turns.
    std::string tutorialID;               ///< The key of its completion value.

private:
    void SetDefualtTutObject();
    void InitModelList();
    Routine StartStep();
    void SetCurrentTutorial(const std::shared_ptr<TutorialModel>& step);
    void OnStepStarted(Tutorial& view);

    Ref<Tutorial> currentTutorial;
    RoutineHandle _pendingStart;
};

/// Hides the object of a tutorial that is complete.
class TutorialCheck final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace Quillmont
