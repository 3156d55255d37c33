#pragma once

#include "engine/scene/Template.h"
#include "game/missions/StepView.h"

#include <memory>

namespace Quillmont {

/// One step of a tutorial.
struct TutorialModel : GuideStep {
    std::string Id;
    bool isShortTut = false;                  ///< Passed as soon as it comes up.
    std::string tutorialText = "Unlock This"; ///< The pointer's label.
};

/// Shows a tutorial step in the world.
class Tutorial final : public StepView {
public:
    void Show();
    void SetModel(std::shared_ptr<TutorialModel> model) { _model = std::move(model); }
    const std::shared_ptr<TutorialModel>& GetModel() const { return _model; }

private:
    std::shared_ptr<TutorialModel> _model;
};

/// Makes one view for each step of a tutorial.
struct TutorialChain {
    /// The views of an earlier call stay in the scene.
    TutorialChain& Fill(const std::vector<std::shared_ptr<TutorialModel>>& steps);
    Ref<Tutorial> Current(size_t index) const { return tutorials.at(index); }

    std::vector<Ref<Tutorial>> tutorials;
    Template tutorialTemplate;
};

} // namespace Quillmont
