// The staff joy room of the first office: its packs with their way-points, and the visits of the desk workers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/custom/CustomManager.h"
#include "game/kernel/Factories.h"
#include "game/kernel/messages/StaffMessages.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Quillmont {

class Maide;
class Waiter;
class Unlockzone;
class JoyroomZoneObject;
struct DeactiveFeverModeEvent;

/// The four packs, bought in this order.
NAMED_ENUM(JoypackType, Bar, Arcade, Dance, Spa)

/// What a worker does in the joy room, while moving to a point or once there.
NAMED_ENUM(JoyroomActionType, None, DrinkSit, Dance, Walk, DrunkWalk, DrunkIdle, Idle, SitPlay, StandPlay, Massage)

/// On every way-point of a pack: what a worker does on arriving there.
class JoyRoomPoint final : public Component {
public:
    JoyroomActionType action = JoyroomActionType::None;
};

/// One step of a visit: how the worker moves, and where the free and the reserved points of that step lie.
struct JoyPackMoveAction {
    JoyroomActionType ActionType = JoyroomActionType::Walk;
    Ref<Object> PointsParent;        ///< Its children are the step's free points.
    Ref<Object> ReservePointsParent; ///< Holds the points that workers are heading for.
};

/// How long a worker stays at a point of that action.
struct JoyPackPointAction {
    JoyroomActionType ActionType = JoyroomActionType::None;
    int StayTime = 0; ///< Seconds.
};

/// On the root of a pack's model: its steps in the order a worker takes them, and how long each action lasts.
class Joypack final : public Component {
public:
    /// Null past the end.
    const JoyPackMoveAction* GetAction(int index) const;
    /// Reserves a random free point of the step; null when the step is missing or full, with an error logged.
    Ref<Object> GetPoint(int index);
    /// The same for the one step of that kind, without logging.
    Ref<Object> GetPoint(JoyroomActionType type);
    bool HasPoint(int index) const;
    /// `None` past the end.
    JoyroomActionType GetActionType(int index) const;
    /// 0 when no entry names the action.
    int GetStayTime(JoyroomActionType type) const;
    /// Puts a reserved point back among the step's free ones.
    void FreePoint(Ref<Object> point, int index);
    const std::vector<JoyPackMoveAction>& GetMoveActionList() const { return moveActionList; }

    std::vector<JoyPackMoveAction> moveActionList;
    std::vector<JoyPackPointAction> pointActionList;
};

/// One slot of the room: the pack that stands there, or its placeholder until it is placed.
struct JoyPackData {
    JoypackType Type = JoypackType::Bar;
    Ref<Joypack> CurrentJoyRoom;
    Vec3 UnlockParticlePos = kZero;
    bool isUnlock = false;
};

/// The packs for sale, one per slot.
struct JoyroomSO {
    EnvironmentPack bar, arcade, dance, spa;
    /// Null for a type that is no pack.
    const EnvironmentPack* GetJoypackData(JoypackType type) const;
};

/// Places the bought packs, sends the desk workers to the room and back, and gives the office its fever after a visit.
/// One per first office, reached as `Office1Model::joyRoomManager`.
class JoyRoomManager final : public Component {
public:
    /// Called by the office's start-up on its first frame, before the mood bar's first frame.
    void Initialized();
    /// Places every saved pack, in slot order.
    void InstantiatJoyroom();
    void PurchaseBar() { PlacePack(0); }
    void PurchaseArcade() { PlacePack(1); }
    void PurchaseDance() { PlacePack(2); }
    void PurchaseSpa() { PlacePack(3); }
    /// Owns the pack's item, raises its purchase, then charges its own price.
    void BuyJoyroom(JoypackType type);
    /// Shows the floor zone of the next pack that is not owned after the bar, and hides the others.
    void ShowJoypackZone();
    /// Lowers the later packs' prices by what their zones have been paid. Nothing calls it.
    void SetNewPrice();
    /// Nothing calls it.
    void SetunlockJoypack(JoypackType type);
    void ShowUnlockParticle(int index);
    /// A clip of that action's set; empty for `None`.
    std::string GetClip(JoyroomActionType type) const;
    /// The pack for the next worker of a visit: null when none has a free first point.
    JoyPackData* SelectJoyRoom();

    // The visit
    /// The zone's ring is full.
    void MakeDecision();
    void GoToJoyroom();
    bool CanGoJoyroom() const { return !activeGoJoyroomEvent && !activeFeverAfterJoy && !activeTimer; }
    bool CanShowAD() const { return !activeGoJoyroomEvent && !activeFeverAfterJoy; }
    void ShowADPopup();
    /// The cool-down was skipped by an advert or a ticket.
    void AfterAD();
    void OnResult(int) {}
    void BarMinigame(const MinigameBarEvent& message);
    /// The zone's countdown ended.
    void CoolDownEnded();

    // Packs
    std::shared_ptr<JoyroomSO> joyRoomSO;
    std::vector<JoyPackData> currentJoyPackList; ///< Bar, arcade, dance, spa.
    ObjectFactory joypackParticle;
    Ref<Object> camUnlockJoyPack;
    Ref<PlayerInventoryItem> bar, arcade, dance, spa;
    Ref<Unlockzone> barZone, arcadeZone, danceZone, spaZone;
    std::vector<std::string> sitClip, danceClip, walkClip, drunkWalkClip, drunkIdleClip, idleClip, sitPlayClip,
        standPlayClip, MassageClip;
    Ref<Object> maidePointsParent, waiterPointsParent; ///< Their children are the cast's points.
    Ref<Maide> _maide;                                 ///< May be absent.
    Ref<Waiter> _waiter;                               ///< May be absent.
    Ref<JoyroomtItem> selectedItem;
    std::string tag = "JoyRoomUnlock";
    bool isOpenDialoge = false;

    // The room and where its further pieces attach
    Ref<Object> room;     ///< The room's root.
    Ref<Object> cast;     ///< The maid, the waiter, the masseuse and the seat stand below it.
    Ref<Object> minigame; ///< The bar game stands below it.

    // The visit
    int JoyTime = 0;                   ///< Seconds of a visit, of the fever after it and of the mood's refill.
    bool activeGoJoyroomEvent = false; ///< From the workers' send-off until the return starts.
    bool activeFeverAfterJoy = false;  ///< From the return's start until its fever ends.
    bool activeTimer = false;          ///< The cool-down runs.
    std::vector<JoyPackData*> unlockedList;
    int counter = 0;
    int tempJoyTime = 0;
    int joyTimeCounter = 0;
    int startFov = 60, endFov = 20;
    bool zoomIn = false, waiting = false, zoomOut = false;
    double waitTime = 0; ///< Wall-clock seconds.
    Ref<Object> camCallToJoy;
    Ref<Object> tutorialFlash;         ///< The joy-room tutorial's pointer; may be absent.
    Ref<Object> tutorialCameraBlender; ///< Its camera blend; may be absent.
    Ref<JoyroomZoneObject> joyroomZoneObj;

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void PlacePack(int index);
    void PurchasePack(const PurchasedJoypackEvent& message);
    void SelectPack(const SelectedJoyroomPackEvent& message);
    void OnFeverEnded();
    Routine Visit();
    Routine VisitTimer();
    Routine Return();
    Routine Unveil(int index, float delay);

    RoutineHandle _timer;
};

} // namespace Quillmont
