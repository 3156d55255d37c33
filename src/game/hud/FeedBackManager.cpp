/*
 * Plays a rising, fading amount on the first label whose object is hidden. Hiding the object at
 * the end of the fade is what frees the label for the next amount.
 */
#include "game/hud/FeedBackManager.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Quillmont {
namespace {

constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.7f;

} // namespace

void TokenCollectFeedback::PlayTokenCollectFeedback(int amount) {
    Self().Show();
    // The previous fade left the text transparent.
    _tokenText->color = defaultColor;
    _tokenText->SetText(fmt::format("+{}", amount));
    RectTransform& rect = _tokenText->Rect();
    const Tween rise = UiTween::AnchoredMoveY(rect, rect.AnchoredPosition().y + finalPosition, duration);
    UiTween::Fade(*_tokenText, 0, kFadeSeconds).Delay(kFadeDelay).OnComplete(*this, [this, rise] {
        // With a `duration` above 1.2 s the rise would still be running, and would move the label
        // after its reset.
        rise.Kill();
        Self().Hide();
        _tokenText->Rect().SetAnchoredPosition({0, 0});
    });
}

void FeedBackManager::PlayFirstFree(const Labels& labels, int amount) {
    for (const auto& label : labels) {
        if (!label->Self().IsActiveInHierarchy()) return label->PlayTokenCollectFeedback(amount);
    }
}

} // namespace Quillmont
