#pragma once

#include <string>
#include <vector>

#include "game/kernel/Declarations.h"

namespace Engine {
class Animator;
class MeshRenderer;
class NavAgent;
} // namespace Engine

namespace Quillmont {

class Joypack;
enum class JoyroomActionType;

/// Sits at a desk and shows its state: typing, dozing for want of paper, or fuming at broken equipment.
class Worker final : public Component {
public:
    void SetfeverModeparticle(bool show);

    Ref<PaperToMoneyTable> _paperToMoneyTable;
    Ref<Animator> _animator;
    Ref<MeshRenderer> _rendrer;
    Ref<Object> _idleParticle;
    Ref<Object> feverModeParticle; ///< May be absent.
    Color angryColor;
    std::vector<std::string> looks;    ///< Models. The desk's id picks one, so each desk keeps its faces.
    int seat = 0;                      ///< Its place at the desk, from 0.
    bool activeGoJoyroomEvent = false; ///< Away from the desk.

    // The joy room
    float initSpeed = 0;          ///< The agent's speed as placed.
    bool goToJoyroom = false;     ///< On the way through the pack's steps.
    bool goBackToWork = false;    ///< Walking back to the seat.
    Ref<Object> currentPoint;     ///< The point it heads for or acts at.
    Ref<Object> initPoint;        ///< Its seat.
    Ref<NavAgent> agent;          ///< Off while seated.
    int moveActionCounter = 0;    ///< The next step of the pack.
    Ref<Joypack> selectedJoypack; ///< Of the running visit.

    /// Starts the next step of the pack, or waits at the last one until the visit ends.
    void NextAction();
    void CallAction(JoyroomActionType type);
    void StopMoving();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    void StartWorking();
    void Idle();
    void GetAngry(bool canWork);
    void OnDeactiveFeverMode();
    void GoJoyroom();
    void BackToWork();
    void ArriveAt(JoyroomActionType type);
    void Seat();
    void OnUpdate() override;

    bool _acting = false; ///< At a point, for its stay.
    RoutineHandle _stay, _parking;
};

} // namespace Quillmont
