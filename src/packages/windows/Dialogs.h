#pragma once

#include "packages/windows/Popup.h"

namespace Corvex {

enum class OkResult { Close, OK };
enum class YesNoResult { Yes, No, Close };

/// A message with one button.
class OkPopup final : public WindowWithResult<OkResult> {
public:
    void OkButtonClicked() { CloseWith(Result::OK); }
};

/// A question. Dismissing it is not a yes.
class YesNoPopup final : public WindowWithResult<YesNoResult> {
public:
    YesNoPopup() { resultData = Result::Close; }

    void YesButtonClicked() { CloseWith(Result::Yes); }
    void NoButtonClicked() { CloseWith(Result::No); }
};

} // namespace Corvex
