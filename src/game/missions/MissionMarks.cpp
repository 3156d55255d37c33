#include "game/missions/MissionMarks.h"

#include "engine/platform/Input.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

void MissionArea::OnTriggerEnter(Collider& other) {
    if (!canUse || !other.Self().Find<Player>()) return;
    canUse = false;
    EndMissionEvent::Raise(ID);
    Self().Hide();
}

void MissionWaypoint::OnEnabled() {
    WhileEnabled(UnlockItem::OnExecute(), &MissionWaypoint::MoveOnIfOwned);
    MoveOnIfOwned();
}

void MissionWaypoint::MoveOnIfOwned() {
    if (!Economy::HasItemInInventory(itemId)) return;
    Self().SetPosition(next);
    const MissionCreator& missions = *MissionCreator::Instance();
    if (missions.IsCurrent(ID)) missions.GetCurrentMissionObject()->ChangePointer(Self());
}

void MissionTrip::OnUpdate() {
    const MissionCreator& missions = *MissionCreator::Instance();
    if (!missions.IsCurrent(ID)) return;
    const Player& player = CurrentOffice().player->Self().Get<Player>();
    const int carried = boxes ? player._boxHolder->Count() : player._paperHolder->Count();
    missions.GetCurrentMissionObject()->ChangePointer(carried > 0 ? Self() : *fetch);
}

void Hand::OnUpdate() {
    if (Input::PointerPressed() && !WindowController::IsDialogShowing()) Self().Hide();
}

} // namespace Quillmont
