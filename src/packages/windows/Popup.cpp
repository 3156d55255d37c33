#include "packages/windows/Popup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"

namespace Corvex {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

} // namespace

void Popup::OnCreated() {
    Window::OnCreated();
    if (!panel) return;
    const Tween growth = Tween::Scale(panel->SetLocalScale(0), grownScale, kGrowSeconds).Ease(Ease::OutBack);
    if (unscaledTime) growth.Unscaled();
}

bool Popup::ShrinkPanel(std::function<void()> afterwards) {
    if (!StartLeaving()) return false;
    const Tween shrinking = Tween::Scale(*panel, 0, kShrinkSeconds).Ease(Ease::InBack);
    if (unscaledTime) shrinking.Unscaled();
    shrinking.OnComplete(*this, [this, afterwards = std::move(afterwards)] {
        Close();
        if (afterwards) afterwards();
    });
    return true;
}

void Popup::SetTexts(const std::optional<std::string>& title, const std::optional<std::string>& message) {
    if (title && titleText) titleText->SetText(*title);
    if (message && messageText) messageText->SetText(*message);
}

} // namespace Corvex
