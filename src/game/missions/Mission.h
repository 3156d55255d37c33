#pragma once

#include "game/missions/MissionModel.h"
#include "game/missions/StepView.h"

namespace Quillmont {

/// Shows a mission in the world.
class Mission final : public StepView {
public:
    void Show() { ShowAt(*_model); }
    /// Only the glance, which lasts until the view's object is hidden.
    void ShowwWithoutArrow();
    /// Hides the view's object in a little while.
    void DeactiveCamera();
    /// The guide line follows a moment later.
    void ChangePointer(Object& point);

    void SetModel(std::shared_ptr<MissionModel> model) { _model = std::move(model); }
    const std::shared_ptr<MissionModel>& GetModel() const { return _model; }

private:
    std::shared_ptr<MissionModel> _model;
};

} // namespace Quillmont
