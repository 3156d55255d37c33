#include "game/joyroom/JoyRoom.h"

namespace Quillmont {

const JoyPackMoveAction* Joypack::GetAction(int) const {
    return nullptr;
}
Ref<Object> Joypack::GetPoint(int) {
    return nullptr;
}
Ref<Object> Joypack::GetPoint(JoyroomActionType) {
    return nullptr;
}
bool Joypack::HasPoint(int) const {
    return false;
}
JoyroomActionType Joypack::GetActionType(int) const {
    return JoyroomActionType::None;
}
int Joypack::GetStayTime(JoyroomActionType) const {
    return 0;
}
void Joypack::FreePoint(Ref<Object>, int) {}

const EnvironmentPack* JoyroomSO::GetJoypackData(JoypackType) const {
    return nullptr;
}

void JoyRoomManager::Initialized() {}
void JoyRoomManager::InstantiatJoyroom() {}
void JoyRoomManager::BuyJoyroom(JoypackType) {}
void JoyRoomManager::ShowJoypackZone() {}
void JoyRoomManager::SetNewPrice() {}
void JoyRoomManager::SetunlockJoypack(JoypackType) {}
void JoyRoomManager::ShowUnlockParticle(int) {}
std::string JoyRoomManager::GetClip(JoyroomActionType) const {
    return {};
}
JoyPackData* JoyRoomManager::SelectJoyRoom() {
    return nullptr;
}
void JoyRoomManager::MakeDecision() {}
void JoyRoomManager::GoToJoyroom() {}
void JoyRoomManager::ShowADPopup() {}
void JoyRoomManager::AfterAD() {}
void JoyRoomManager::BarMinigame(const MinigameBarEvent&) {}
void JoyRoomManager::CoolDownEnded() {}
void JoyRoomManager::OnEnabled() {}
void JoyRoomManager::OnUpdate() {}
void JoyRoomManager::PlacePack(int) {}
void JoyRoomManager::PurchasePack(const PurchasedJoypackEvent&) {}
void JoyRoomManager::SelectPack(const SelectedJoyroomPackEvent&) {}
void JoyRoomManager::OnFeverEnded() {}
Routine JoyRoomManager::Visit() {
    co_return;
}
Routine JoyRoomManager::VisitTimer() {
    co_return;
}
Routine JoyRoomManager::Return() {
    co_return;
}
Routine JoyRoomManager::Unveil(int, float) {
    co_return;
}

} // namespace Quillmont
