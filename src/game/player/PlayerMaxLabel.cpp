/*
 * Pops the label up over the followed object and keeps it there until hidden.
 */
#include "game/player/PlayerMaxLabel.h"

#include "engine/motion/Tween.h"

namespace Quillmont {
namespace {

constexpr float kPopSeconds = 0.25f;

} // namespace

void PlayerMaxLabel::Show() {
    if (_textObject->IsActiveInHierarchy()) return;
    // Placed before it is shown, as `OnLateUpdate` does not follow while hidden.
    Follow();
    isShow = true;
    Tween::Scale(_textObject->SetLocalScale(0).Show(), kOne, kPopSeconds).Ease(Ease::OutBack);
}

void PlayerMaxLabel::Hide() {
    isShow = false;
    _textObject->Hide();
}

void PlayerMaxLabel::OnLateUpdate() {
    if (isShow) Follow();
}

} // namespace Quillmont
