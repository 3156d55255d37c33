/*
 * Shows two buttons and closes with a result that names the one pressed; the opener's callback
 * does the rest.
 */
#pragma once

#include "game/windows/WindowHelper.h"
#include "packages/utility/NamedEnum.h"

namespace Quillmont {

// None is set by neither button.
NAMED_ENUM(UpgradePlayerResult, None, Speed, Suite)

/// Two buttons; it only tells its opener which was pressed.
class UpgradePlayerPopup final : public WindowWithResult<UpgradePlayerResult> {
public:
    void SpeedButtonClicked() { CloseWith(Result::Speed); }
    void SuiteButtonClicked() { CloseWith(Result::Suite); }
};

namespace WindowHelper {

inline void ShowPlayerUpgradeDialog(const std::string& title, const std::string& content,
                                    const UpgradePlayerPopup::OnResult& onResult, WindowShowType rule) {
    // The lambda borrows its arguments by reference, so it has to run before this function
    // returns.
    Show<UpgradePlayerPopup>(WindowType::UpgradePlayer, rule,
                             [&](UpgradePlayerPopup& popup) { popup.FullFill(title, content, onResult); });
}

} // namespace WindowHelper

} // namespace Quillmont
