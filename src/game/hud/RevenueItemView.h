#pragma once

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Engine {
class Text;
}

namespace Quillmont {

/// The label that shows the balance of one currency and, if it has a second text, the lifetime revenue.
class RevenueItemView final : public Component {
public:
    void Initialized();
    /// Flashes red, for a price that cannot be paid.
    void NotEnoughResource();

    RevenueType type = RevenueType::moneycurrency;
    Ref<Text> currentTxt;
    Ref<Text> totalTxt; ///< Optional.

private:
    void OnEnabled() override;
    void SetCurrentText();
    void SetTotalText();

    bool doPunch = false; ///< The punch for a new balance is running.
};

} // namespace Quillmont
