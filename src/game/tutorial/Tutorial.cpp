/*
 * Makes one view per tutorial step, in step order; SetModel must come before Show, which reads the
 * label from the model.
 */
#include "game/tutorial/Tutorial.h"

namespace Quillmont {

void Tutorial::Show() {
    _point->SetText(_model->tutorialText);
    ShowAt(*_model);
}

TutorialChain& TutorialChain::Fill(const std::vector<std::shared_ptr<TutorialModel>>& steps) {
    tutorials.clear();
    for (const auto& step : steps) {
        auto& view = Instantiate(tutorialTemplate).Get<Tutorial>();
        // A step without a point leaves its view where it was instantiated.
        if (step->tutorialPoint) view.Self().SetPosition(step->tutorialPoint->Position());
        view.SetModel(step);
        tutorials.emplace_back(view);
    }
    return *this;
}

} // namespace Quillmont
