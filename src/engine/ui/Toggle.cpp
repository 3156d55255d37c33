/*
 * Keeps a switch's state, shows the look that matches it, and slides the knob a step each frame
 * towards the side that the state picks.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kSlideSeconds = 0.1f;

} // namespace

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnSilently(on);
    onChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::OnEnabled() {
    SetOnSilently(_on);
    // A step as long as the whole travel puts the knob in place without a slide.
    MoveKnob(2 * knobTravel);
}

void Toggle::OnUpdate() {
    MoveKnob(2 * knobTravel * Time::RealDelta() / kSlideSeconds);
}

void Toggle::OnTap() {
    onTapped();
    SetOn(!_on);
}

void Toggle::MoveKnob(float step) {
    if (!knob) return;
    const Vec2 position = knob->AnchoredPosition();
    knob->SetAnchoredPosition({MoveTowards(position.x, _on ? knobTravel : -knobTravel, step), position.y});
}

} // namespace Engine
