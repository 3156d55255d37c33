#include "game/joyroom/JoyroomZone.h"

namespace Quillmont {

void JoyroomZone::OnTriggerEnter(Collider&) {}
void JoyroomZone::OnTriggerExit(Collider&) {}
void JoyroomZone::OnEnabled() {}
Routine JoyroomZone::Fill() {
    co_return;
}

void JoyroomZoneObject::SetZone(bool) {}
void JoyroomZoneObject::ShowUnlockMode() {}
void JoyroomZoneObject::StartTimer() {}
void JoyroomZoneObject::ShowADState(bool) {}
void JoyroomZoneObject::SetFiller() {}
void JoyroomZoneObject::OnEnabled() {}

void JoyRoomTimer::StartTimer(std::function<void()>) {}
void JoyRoomTimer::OnEnabled() {}
Routine JoyRoomTimer::CountDown() {
    co_return;
}
void JoyRoomTimer::Show() {}

void JoyRoomLockZone::OnTriggerEnter(Collider&) {}
void JoyRoomLockZone::OnTriggerExit(Collider&) {}

} // namespace Quillmont
