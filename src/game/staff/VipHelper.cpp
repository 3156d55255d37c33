/*
 * Drives the VIP helper through a graph of states: he sits, tours the stops of the office, walks
 * back to his seat, and leaves any of these for the paper round once he is unlocked and there is
 * paper work. The states do not name each other. They fire events through the graph's methods, and
 * ConfigureStateMachine decides where each event leads. All three ask CanMoveToPrinter twice, once
 * to end a wait and once more to choose the way out. A tap offers his booster in a popup.
 */
#include "game/staff/VipHelper.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterPopup.h"
#include "game/boosters/BoosterZone.h"
#include "game/kernel/OfficeModel.h"
#include "game/staff/Helper.h"

namespace Quillmont {
namespace {

constexpr double kRestSeconds = 10; ///< On the wall clock.
constexpr float kTourSpeed = 2.5f;
constexpr float kTourStopRadius = 1;
constexpr float kSeatRadius = 0.3f;

BoosterController& Boosters() {
    return *CurrentOffice().boosterController;
}

/// The entry state's triggers are dead, so the graph starts with one that needs none.
using BeforeIdleState = StaffState<VipHelper>;

// Each state below lets a frame pass before it decides: its triggers do not listen until then.

class VIpHelperIdleState final : public IdleState {
public:
    explicit VIpHelperIdleState(VIPHelperStateMachine& graph) : IdleState(*graph._helper), _graph(graph) {}

    void Enter() override {
        IdleState::Enter();
        _helper.SetAnimation(Pose::Sit);
        _graph._helper->SetResting(true);
        Boosters().ShowVIPhelper();
        // Puts him exactly on the zone. This also covers the first entry, which comes straight
        // from the entry state without a walk.
        _helper.Self().SetPosition(CurrentOffice().VIPHelperZone->Self().Position());
    }
    Routine Execute() override {
        // The deadline is fixed on entry. A popup holds the tour back but does not restart the
        // count: if it goes after 14 seconds, he sets off at the next check.
        const DateTime moveEnvTime = Time::WallClock() + kRestSeconds;
        co_await NextFrame();
        co_await Until(
            [&] { return _graph.CanMoveToPrinter() || (Time::WallClock() > moveEnvTime && !Boosters().popup); });
        // The wait may have ended for either reason, so the question is put again, and the paper
        // round wins when both hold.
        _graph.CanMoveToPrinter() ? _graph.MoveToPrinterState() : _graph.MoveToEnvironmentState();
    }
    void Exit() override { _graph._helper->SetResting(false); }

private:
    VIPHelperStateMachine& _graph;
};

class MoveToEnvironmentState final : public StaffState<VipHelper> {
public:
    // The positions are copied once, in the order of the children, which is the order of the tour.
    // Stops that are moved or added later are not noticed.
    explicit MoveToEnvironmentState(VIPHelperStateMachine& graph) : StaffState(*graph._helper), _graph(graph) {
        for (const Object* stop : CurrentOffice().envPointsParent->Children())
            _movePointList.push_back(stop->Position());
    }

    void Enter() override {
        _helper._paperHolder->cantPush = true;
        _helper._agent->speed = kTourSpeed;
        _helper.SetAnimation(Pose::Walk);
        _graph.dialog->Show();
    }
    Routine Execute() override {
        co_await NextFrame();
        // Paper work does not break the loop. While it lasts, each remaining wait ends at its
        // first check, so he runs through the other stops without walking to them and then picks
        // the printer.
        for (const Vec3& stop : _movePointList) {
            _helper.MoveToDestination(stop);
            co_await Until([&] { return _graph.CanMoveToPrinter() || _helper.IsWithin(kTourStopRadius, stop); });
        }
        _graph.CanMoveToPrinter() ? _graph.MoveToPrinterState() : _graph.MoveToLockZone();
    }
    void Exit() override {
        _graph.dialog->Hide();
        _helper.SetData();
    }

private:
    VIPHelperStateMachine& _graph;
    std::vector<Vec3> _movePointList;
};

class MoveToVIPLockZoneState final : public MoveState<VipHelper> {
public:
    explicit MoveToVIPLockZoneState(VIPHelperStateMachine& graph) : MoveState(*graph._helper), _graph(graph) {}

    void Enter() override {
        // The round leads here too, so he gives up his printer before he walks off.
        _graph.ReleasePrinter();
        _helper._paperHolder->cantPush = true;
        WalkTo(*CurrentOffice().VIPHelperZone, Pose::Walk);
    }
    // He walks right up to the seat, or sitting down would be a jump.
    Routine Execute() override {
        const Vec3 seat = selectedZone->Self().Position();
        co_await NextFrame();
        co_await Until([&] { return _graph.CanMoveToPrinter() || _helper.IsWithin(kSeatRadius, seat); });
        // With no paper work the routine simply ends. Sitting down comes from the arrival link
        // that ConfigureStateMachine sets up.
        if (_graph.CanMoveToPrinter()) _graph.MoveToPrinterState();
    }

private:
    VIPHelperStateMachine& _graph;
};

} // namespace

void VipHelper::SetResting(bool resting) {
    cloak->SetActive(!resting);
    pouffe->SetActive(resting);
}

void VipHelper::OnTapped() {
    if (Boosters()._IsActiveVipHelper) return;
    // An advert may pay after the scene has gone.
    const auto afterAd = [boosters = CurrentOffice().boosterController] {
        // The controller was captured at the tap and is tested only now. Asking for the current
        // office here could find a different one.
        if (boosters) boosters->ActiveVIPhelper();
    };
    WindowHelper::ShowBoosterPopup({}, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, afterAd,
                                   BoosterPlacement("VipHelperBooster"), BoosterName::VipHelper);
}

bool VIPHelperStateMachine::CanMoveToPrinter() const {
    // Being unlocked is not enough: without paper work he goes on resting or touring until some
    // turns up.
    return !_helper->IsLocked() && HasPaperWork(HolderName::None);
}

AbstractState& VIPHelperStateMachine::ConfigureStateMachine() {
    auto& beforeIdle = AddState<BeforeIdleState>(*_helper);
    auto& idle = AddState<VIpHelperIdleState>(*this);
    // The namespace is spelled out because the graph has a method of the same name, which would
    // hide the class here.
    auto& tour = AddState<Quillmont::MoveToEnvironmentState>(*this);
    auto& toLounge = AddState<MoveToVIPLockZoneState>(*this);
    AbstractState& toPrinter = AddRound(*_helper);

    beforeIdle.AddLink(idle);
    idle.AddLink(MoveToPrinterEvent, toPrinter);
    idle.AddLink(MoveToEnvironmentEvent, tour);
    // The tour fires this same event itself, through MoveToLockZone, when its stops are done. Idle
    // has no such link, since he is already in his seat.
    toPrinter.AddLink(LockVipHelper, toLounge);
    LinkOnArrival(toLounge, SitVIPHelper, idle);
    toLounge.AddLink(MoveToPrinterEvent, toPrinter);
    tour.AddLink(LockVipHelper, toLounge);
    tour.AddLink(MoveToPrinterEvent, toPrinter);

    // The tour shows the bubble on entry and hides it on exit, so before the first tour it has to
    // be hidden here.
    dialog->Hide();
    return beforeIdle;
}

} // namespace Quillmont
