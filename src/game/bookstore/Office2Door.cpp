/*
 * Opens on trigger contact and closes on exit, remembering the opener by name so that repeated
 * contacts don't restart the slide. If someone else still stands there after it closes, their next
 * contact opens it again.
 */
#include "game/bookstore/Office2Door.h"

#include "engine/motion/Tween.h"

namespace Quillmont {
namespace {

constexpr std::string_view kGuardTag = "Sumo";

} // namespace

void Office2Door::OnCreated() {
    startX = 0;
}

void Office2Door::OnTriggerStay(Collider& other) {
    if (other.Self().tag == kGuardTag || !firstPerson.empty()) return;
    firstPerson = other.Self().name;
    Open();
}

void Office2Door::OnTriggerExit(Collider& other) {
    if (other.Self().tag == kGuardTag) return;
    if (firstPerson.empty() || other.Self().name == firstPerson) Close();
}

void Office2Door::Open() {
    Slide(leftToRight ? startX + moveScale : startX - moveScale);
}

void Office2Door::Close() {
    Slide(startX);
    firstPerson.clear();
}

void Office2Door::Slide(float to) {
    // Ends a slide under way, so that opening and closing don't pull the door both ways.
    Tween::KillAll(*door);
    Tween::LocalMoveAxis(*door, TweenProperty::X, to, duration);
}

} // namespace Quillmont
