/*
 * Queues pointer, back-key and text events as they are fed, and applies them in order during the
 * Input phase. A phase ends at the event that changes a button, so what is left waits for the next
 * frame and the readers see one settled state until then.
 */
#include "engine/platform/Input.h"

namespace Engine {

namespace {

constexpr glm::vec2 kOffPicture{-1000};

Input& Self() {
    return Runtime::Get<Input>();
}

} // namespace

glm::vec2 Input::PointerPosition() {
    return Self()._position;
}

bool Input::PointerHeld() {
    return Self()._pointer.held;
}

bool Input::PointerPressed() {
    return Self()._pointer.changed && PointerHeld();
}

bool Input::PointerReleased() {
    return Self()._pointer.changed && !PointerHeld();
}

bool Input::BackHeld() {
    return Self()._back.held;
}

bool Input::BackPressed() {
    return Self()._back.changed && BackHeld();
}

const std::vector<TextEdit>& Input::Typed() {
    return Self()._typed;
}

void Input::SetTextEntry(bool on) {
    Self()._textEntry = on;
}

bool Input::TextEntry() {
    return Self()._textEntry;
}

void Input::FeedPointer(glm::vec2 position, bool held) {
    Self()._events.emplace_back(PointerEvent{position, held});
}

void Input::FeedBack(bool held) {
    Self()._events.emplace_back(BackEvent{held});
}

void Input::FeedText(TextEdit edit) {
    Self()._events.emplace_back(std::move(edit));
}

// Feeding the state that is already held leaves `changed` false, so a finger that only moves
// counts as neither a press nor a release.
void Input::Button::Set(bool down) {
    changed = down != held;
    held = down;
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _pointer.changed = _back.changed = false;
    _typed.clear();
    // With a press and a release both queued, this frame applies the press and stops, and the next
    // applies the release. Moves and text ahead of the press are all applied with it.
    while (!_events.empty() && !_pointer.changed && !_back.changed) {
        std::visit([this](const auto& event) { Apply(event); }, _events.front());
        _events.erase(_events.begin());
    }
}

/// No release is reported while the game is away. The finger lifts off the picture, where it taps nothing.
void Input::OnPause() {
    // Clearing comes first, or the releases would queue behind stale events. With both held, the
    // pointer is released in one frame and the back key in the next.
    _events.clear();
    if (_pointer.held) FeedPointer(kOffPicture, false);
    if (_back.held) FeedBack(false);
}

void Input::Apply(const PointerEvent& event) {
    _position = event.position;
    _pointer.Set(event.held);
}

void Input::Apply(const BackEvent& event) {
    _back.Set(event.held);
}

void Input::Apply(const TextEdit& edit) {
    _typed.push_back(edit);
}

} // namespace Engine
