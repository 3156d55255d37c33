#pragma once

#include <memory>

#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

/// Holds an office scene's record and registers it. It must be the first component of its scene, since the others
/// read the registry as they are created.
class GameControllerBase : public Component {
public:
    const std::shared_ptr<OfficeModel> model = std::make_shared<OfficeModel>();

protected:
    void OnCreated() override { Simulation::SetModel(model); }
    /// The normal token carries the income per paper, as tuned, and the double-income token twice that. Comes after
    /// the tuning file is read.
    void SetIncomePerToken();
};

/// Starts the first office and drives the message bus while it runs.
class GameController final : public GameControllerBase {
public:
    /// Absent outside the first office.
    static Ref<GameController>& Instance() { return Simulation::GetModel<Ref<GameController>>(); }

    const std::shared_ptr<Office1Model> office1Model = std::make_shared<Office1Model>();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisabled() override;
    bool IsCurrent() const { return Instance().Get() == this; }
};

} // namespace Quillmont
