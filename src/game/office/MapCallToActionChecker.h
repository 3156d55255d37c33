#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// Opens the next office, once, as soon as a cash token appears while the company's total revenue covers that office's
/// price.
class MapCallToActionChecker final : public Component {
public:
    /// Whether the check has opened the next office, in this game or an earlier one.
    static bool HasOpened();

    void CheckIfMapCalltoAction();

private:
    void OnEnabled() override;
};

} // namespace Quillmont
