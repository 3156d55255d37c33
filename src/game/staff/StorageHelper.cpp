/*
 * Carries boxes from the desks to a delivery zone, and idles while no desk has one. Both transfer
 * states end by choosing the next errand, which fires an event on the graph, and the links lead
 * from there to the next state. Along the way the states change the input type of his box holder:
 * the desk's own type for loading, another for unloading.
 */
#include "game/staff/StorageHelper.h"

#include "engine/core/Random.h"
#include "game/kernel/Office1Model.h"
#include "game/stations/WhiteBooksToCharBooks.h"

namespace Quillmont {
namespace {

const Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

Ref<WhiteBooksToCharBooks> FirstDeskWithBox() {
    // The order of the list is the priority: an earlier desk with a box is served first, however
    // far away it is.
    for (const Ref<WhiteBooksToCharBooks>& desk : Office().getCharBookZoneList) {
        if (desk->_TableboxHolder->HasBox()) return desk;
    }
    return nullptr;
}

void ChooseNextErrand(const StorageHelper& helper) {
    // Boxes in hand come before other desks, so even a part load is delivered first.
    if (helper._boxHolder->HasBox()) {
        helper.stateMachine->GoSendState();
    } else if (FirstDeskWithBox()) {
        helper.stateMachine->CheckAnotherDesk();
    } else {
        helper.stateMachine->GoIdleState();
    }
}

class IdleInStorageState final : public StaffState<StorageHelper> {
public:
    using StaffState::StaffState;

    void Enter() override {
        _helper._boxHolder->_inputBookType = BookTypeOffice1::Notting;
        _helper.SetAnimation(Pose::Idle);
    }
    // The desks are checked before the first pause, so he leaves at once if a box is already
    // waiting.
    Routine Execute() override {
        while (!FirstDeskWithBox()) co_await Seconds(kStaffPauseSeconds);
    }
};

class MoveToReciveBookState final : public MoveState<StorageHelper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        selectedDesk = FirstDeskWithBox();
        // The box may have gone since he decided to come. He then walks to the first desk in the
        // list, finds it bare, and chooses again after the pause.
        if (!selectedDesk) selectedDesk = Office().getCharBookZoneList.at(0);
        _helper._boxHolder->_inputBookType = selectedDesk->_outputBookType;
        WalkTo(*selectedDesk->_boxHolderZone, Pose::Walk);
    }

    Ref<WhiteBooksToCharBooks> selectedDesk;
};

class RecieveBookState final : public TransferState<StorageHelper> {
public:
    RecieveBookState(StorageHelper& helper, const MoveToReciveBookState& walk) : TransferState(helper), _walk(walk) {}

    Routine Execute() override {
        co_await LoadBoxes(_walk.selectedDesk->_TableboxHolder, _helper._boxHolder);
        ChooseNextErrand(_helper);
    }

private:
    // The walk picks a desk anew each round, so this state looks it up there. The reference stays
    // good because the graph keeps each state in its own allocation, which does not move when the
    // list grows.
    const MoveToReciveBookState& _walk;
};

class MoveToSendBookState final : public MoveState<StorageHelper> {
public:
    using MoveState::MoveState;

    void Enter() override {
        _helper._boxHolder->_inputBookType = BookTypeOffice1::Notting;
        WalkTo(*Random::Pick(Office().boxDeliveryList), Pose::WalkWithPaper);
    }
};

class SendBookState final : public TransferState<StorageHelper> {
public:
    using TransferState::TransferState;

    void Enter() override {
        Log::Info("SendBoxState");
        // Set before the body opens, so that the first transfer already meets the right type.
        _helper._boxHolder->_inputBookType = BookTypeOffice1::AllCharBooks;
        TransferState::Enter();
    }
    Routine Execute() override {
        co_await AwaitEmpty(_helper._boxHolder);
        co_await Seconds(kStaffPauseSeconds);
        ChooseNextErrand(_helper);
    }
};

} // namespace

void StorageHelper::SetData() {
    UpgradableStaff::SetData();
    // An ordinary helper takes his capacity from the base data; for a VIP this step leaves it
    // alone.
    if (!isVIP) _boxHolder->capacity = BaseData().capacity;
}

AbstractState& StorageHelperStateMachine::ConfigureStateMachine() {
    auto& idle = AddState<IdleInStorageState>(*_helper);
    auto& toDesk = AddState<MoveToReciveBookState>(*_helper);
    // The loading state needs the walk as an argument, so the walk has to be added first.
    auto& load = AddState<RecieveBookState>(*_helper, toDesk);
    auto& toStorage = AddState<MoveToSendBookState>(*_helper);
    auto& unload = AddState<SendBookState>(*_helper);

    idle.AddLink(toDesk);
    LinkOnArrival(toDesk, EnterToPaperReciveZoneEvent, load);
    load.AddLink(GoIdleStateEvent, idle);
    load.AddLink(CheckAnotherDeskEvent, toDesk);
    load.AddLink(GoSendStateEvent, toStorage);
    LinkOnArrival(toStorage, EnterToPaperSendZoneEvent, unload);
    // There is no link for sending here: he chooses only after his hands are empty, so that event
    // is not due.
    unload.AddLink(CheckAnotherDeskEvent, toDesk);
    unload.AddLink(GoIdleStateEvent, idle);
    return idle;
}

} // namespace Quillmont
