#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Quillmont.h"

namespace Quillmont {

/// Something that may come to hold. This base never does.
class Condition {
public:
    virtual ~Condition() = default;
    virtual void Initialize() {}
    virtual bool ConditionSatisfied() const { return false; }
};

/// Tells whether all of its conditions hold.
class ConditionChecker final : public Component {
public:
    bool AllConditionSatisfided() const { return std::ranges::all_of(_conditions, &Condition::ConditionSatisfied); }

    std::vector<std::shared_ptr<Condition>> _conditions;

private:
    void OnFirstFrame() override {
        for (const auto& condition : _conditions) condition->Initialize();
    }
};

} // namespace Quillmont
