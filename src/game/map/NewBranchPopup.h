#pragma once

#include "game/Quillmont.h"
#include "packages/windows/MyButton.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

/// Invites the player to the home page, where the company's new branch is to be chosen. Nothing opens it yet.
class NewBranchPopup final : public WindowWithResult<> {
public:
    Ref<MyButton> CancelBtn;
    Ref<MyButton> EnterBtn;

    void FillPopup();
    /// Hands the screen to the home page.
    static void Enter();
    void ClosePopup();
};

} // namespace Quillmont
