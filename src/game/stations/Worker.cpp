/*
 * Moves a worker between its seat at the desk and the joy room, and sets its animation to match.
 * At the desk, notifications switch it between working, idle and angry. GoJoyroom starts a trip
 * through the steps of a joy pack, with OnUpdate noticing arrivals and NextAction choosing what
 * follows, until BackToWork sends the worker home and Seat ends the trip. activeGoJoyroomEvent
 * stays true for the whole trip and keeps the desk's notifications from changing the pose;
 * goToJoyroom and goBackToWork tell the two legs apart.
 */
#include "game/stations/Worker.h"

#include <numeric>

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/AnimationEventContainer.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/stations/PaperToMoneyTable.h"

namespace Quillmont {
namespace {

// Values of the animator's "State".
constexpr int kIdle = 0;
constexpr int kWalkingBack = 1;
constexpr int kWorking = 2;
constexpr int kJoyAction = 3;

constexpr float kDrunkSlowdown = 5;
constexpr float kPointReach = 2; ///< A way-point counts as reached this near.
constexpr float kSeatReach = 0.3f;
constexpr float kNearSeat = 5;    ///< An agent that stops this near, unable to come closer, sits down all the same.
constexpr float kParkSeconds = 2; ///< After sitting down, until the agent is switched off.

constexpr float kFlushSeconds = 1;
constexpr float kFumeSeconds = 2;

} // namespace

void Worker::OnEnabled() {
    WhileEnabled(_paperToMoneyTable->OnStartConverting, &Worker::StartWorking);
    WhileEnabled(_paperToMoneyTable->OnStopConverting, &Worker::Idle);
    WhileEnabled(_paperToMoneyTable->OnBreackItem, &Worker::GetAngry);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { SetfeverModeparticle(true); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &Worker::OnDeactiveFeverMode);
    WhileEnabled(GoJoyroomEvent::OnExecute(), &Worker::GoJoyroom);
    WhileEnabled(BackToWorkEvent::OnExecute(), &Worker::BackToWork);
    // A model without a relay still works; its animation just never makes the desk's objects hop.
    if (const auto relay = Self().FindInChildren<AnimationEventContainer>()) {
        WhileEnabled(relay->animationAction, [this] { _paperToMoneyTable->JumpTableObjects(); });
    }
}

void Worker::OnCreated() {
    // This is saved before a drunk walk can lower the speed; CallAction and BackToWork restore it
    // from here.
    if (agent) initSpeed = agent->speed;
}

void Worker::OnFirstFrame() {
    if (agent) agent->SetEnabled(false);
    const std::string& id = _paperToMoneyTable->inventoryID;
    // The character codes of the id and the seat number are added up, so a seat keeps its look
    // from one start to the next. For the id "A1" and seat 1 that is 65 + 49 + 1 = 115, which with
    // 4 looks picks index 3. The list must not be empty.
    _rendrer->SetModel(looks.at(std::accumulate(id.begin(), id.end(), size_t(seat)) % looks.size()));
}

void Worker::SetfeverModeparticle(bool show) {
    if (feverModeParticle) feverModeParticle->SetActive(show);
}

void Worker::StartWorking() {
    // A repaired desk raises OnStartConverting even when it is empty, and the worker then stays
    // idle.
    if (activeGoJoyroomEvent || !_paperToMoneyTable->HasPaper()) return;
    _idleParticle->Hide();
    _animator->SetInteger("State", kWorking);
}

void Worker::Idle() {
    if (activeGoJoyroomEvent) return;
    _idleParticle->Show();
    _animator->SetInteger("State", kIdle);
}

void Worker::GetAngry(bool canWork) {
    // The same notification also reports repairs, with true, and those cause no anger.
    if (activeGoJoyroomEvent || canWork) return;
    const auto flush = [this](Color from, Color to) {
        return Tween::Value(*this, from, to, kFlushSeconds,
                            [this](Color tint) { _rendrer->SetPartTint("head", tint); });
    };
    // The head takes 1 second to flush, holds the colour for 2 and needs 1 more to fade, 4 seconds
    // in all.
    Tween::Sequence().Append(flush({}, angryColor)).AppendInterval(kFumeSeconds).Append(flush(angryColor, {}));
    _animator->SetTrigger("angry");
}

void Worker::OnDeactiveFeverMode() {
    if (_paperToMoneyTable->upgradeZoneView) _paperToMoneyTable->upgradeZoneView->Show();
}

void Worker::GoJoyroom() {
    if (activeGoJoyroomEvent) return;
    if (_paperToMoneyTable->upgradeZoneView) _paperToMoneyTable->upgradeZoneView->Hide();
    const Ref<JoyRoomManager> joyRoom = Simulation::GetModel<Office1Model>().joyRoomManager;
    JoyPackData* pack = joyRoom ? joyRoom->SelectJoyRoom() : nullptr;
    if (!pack) {
        Log::Problem("There isnt any Unlock Joyroom");
        return;
    }
    selectedJoypack = pack->CurrentJoyRoom;
    moveActionCounter = 0;
    activeGoJoyroomEvent = true;
    goToJoyroom = true;
    goBackToWork = false;
    _idleParticle->Hide();
    // The agent is off while the worker sits, so it must be on before NextAction gives it a
    // destination.
    agent->SetEnabled(true);
    NextAction();
}

void Worker::NextAction() {
    if (!goToJoyroom || !selectedJoypack) return;
    if (moveActionCounter >= std::ssize(selectedJoypack->GetMoveActionList())) return;
    // A later step may have no free point left: the worker stays where it is until the visit ends.
    if (!selectedJoypack->HasPoint(moveActionCounter)) return;
    currentPoint = selectedJoypack->GetPoint(moveActionCounter);
    CallAction(selectedJoypack->GetActionType(moveActionCounter));
    // From here on the step under way has the index moveActionCounter - 1, which is why FreePoint
    // is called with that value.
    ++moveActionCounter;
}

void Worker::CallAction(JoyroomActionType type) {
    if (const Ref<JoyRoomManager> joyRoom = Simulation::GetModel<Office1Model>().joyRoomManager) {
        // All joy actions share one animator state, so the clip in it is swapped before the state
        // is set.
        if (const std::string clip = joyRoom->GetClip(type); !clip.empty()) _animator->OverrideClip("Drink", clip);
    }
    _animator->SetInteger("State", kJoyAction);
    switch (type) {
        case JoyroomActionType::Walk:
        case JoyroomActionType::DrunkWalk:
            // An initSpeed of 3.5 becomes 0.7 for a drunk walk; a plain walk sets the full speed
            // again.
            agent->speed = type == JoyroomActionType::DrunkWalk ? initSpeed / kDrunkSlowdown : initSpeed;
            agent->isStopped = false;
            if (currentPoint) agent->SetDestination(currentPoint->Position());
            break;
        case JoyroomActionType::DrunkIdle: break;
        case JoyroomActionType::Massage:
            Simulation::Schedule<StartMassageEvent>();
            StopMoving();
            break;
        case JoyroomActionType::DrinkSit:
        case JoyroomActionType::Dance:
        case JoyroomActionType::Idle:
        case JoyroomActionType::SitPlay:
        case JoyroomActionType::StandPlay: StopMoving(); break;
        case JoyroomActionType::None: break;
    }
}

void Worker::StopMoving() {
    if (currentPoint) {
        // Arrival is only approximate, so the worker is put exactly on the point and turned its
        // way. Without a point it just stops where it is.
        agent->Warp(currentPoint->Position());
        Self().SetRotation(currentPoint->Rotation());
    }
    agent->isStopped = true;
}

void Worker::OnUpdate() {
    if (!activeGoJoyroomEvent || !currentPoint) return;
    const float distance = glm::distance(Self().Position(), currentPoint->Position());
    // Without _acting, a worker standing at its point would arrive again on every frame.
    if (goToJoyroom && !_acting && distance < kPointReach && currentPoint->tag == "JoyPoint") {
        const Ref<JoyRoomPoint> point = currentPoint->Find<JoyRoomPoint>();
        ArriveAt(point ? point->action : JoyroomActionType::None);
    } else if (goBackToWork && (distance < kSeatReach || (distance < kNearSeat && !agent->HasPath()))) {
        // Here currentPoint is initPoint, so the warp in StopMoving closes whatever gap is left.
        Seat();
    }
}

void Worker::ArriveAt(JoyroomActionType type) {
    _acting = true;
    selectedJoypack->FreePoint(currentPoint, moveActionCounter - 1);
    // The action comes from the point reached, not from the pack's list, which supplied the action
    // for the way there.
    CallAction(type);
    _stay = After(float(selectedJoypack->GetStayTime(type)), [this] {
        _acting = false;
        // The point is cleared before NextAction. If no step follows, it stays null and OnUpdate
        // does nothing until the worker is called back.
        currentPoint = nullptr;
        NextAction();
    });
}

void Worker::BackToWork() {
    if (!activeGoJoyroomEvent) return;
    // If the stay ran on, its end would clear currentPoint on the way home, and OnUpdate would
    // never seat the worker.
    _stay.Stop();
    _acting = false;
    // This must come before currentPoint is replaced by the seat, or the joy room's point could
    // not be given back.
    if (selectedJoypack && currentPoint) selectedJoypack->FreePoint(currentPoint, moveActionCounter - 1);
    goToJoyroom = false;
    goBackToWork = true;
    currentPoint = initPoint;
    agent->speed = initSpeed;
    agent->isStopped = false;
    agent->SetDestination(initPoint->Position());
    _animator->SetInteger("State", kWalkingBack);
}

void Worker::Seat() {
    // StopMoving needs currentPoint to place and turn the worker, so it runs before the point is
    // cleared.
    StopMoving();
    goBackToWork = false;
    activeGoJoyroomEvent = false;
    currentPoint = nullptr;
    selectedJoypack = nullptr;
    const bool working = _paperToMoneyTable->HasPaper();
    if (working) _idleParticle->Hide();
    _animator->SetInteger("State", working ? kWorking : kIdle);
    _parking = After(kParkSeconds, [this] {
        // A new trip may begin within these two seconds, and its agent must then stay on.
        if (!activeGoJoyroomEvent) agent->SetEnabled(false);
    });
}

} // namespace Quillmont
