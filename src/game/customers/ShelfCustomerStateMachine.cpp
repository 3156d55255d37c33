/*
 * The walk to a shelf ends when the customer touches the zone its walking state chose, and the
 * trigger handler then fires the event that leads to the receiving state. That state opens the
 * stack on entering and shuts it on leaving. In between it looks at the stack once a second and
 * asks for shopping or for the exit.
 */
#include "game/customers/ShelfCustomerStateMachine.h"

#include "game/customers/CustomerBase.h"
#include "game/customers/EmojiObject.h"
#include "game/stacks/Holder.h"
#include "game/stacks/Zone.h"

namespace Quillmont {
namespace {

constexpr float kFirstLookSeconds = 0.5f;
constexpr float kLookSeconds = 1;

} // namespace

void CustomerReceiveAtShelfState::Enter() {
    _customer->holderBase->cantPush = false;
    _customer->StopMoving();
    _customer->SetAnimation(CustomerAnimationType::Idle);
    timer = 0;
}

Routine CustomerReceiveAtShelfState::Execute() {
    co_await Seconds(kFirstLookSeconds);
    while (true) {
        Look();
        if (_customer->holderBase->ReachMaximumCapacity()) {
            _customer->stateMachine->Shopping();
            Emoji().HideEmoji();
            co_return;
        }
        // Counted before the wait, so with the first half second the sad face comes 10.5 seconds
        // after entering and the exit after 18.5.
        ++timer;
        co_await Seconds(kLookSeconds);
        if (timer == exitTime) {
            _customer->stateMachine->ExitFromShop();
            co_return;
        }
        if (timer == showEmojiTime) Emoji().ShowEmoji();
    }
}

void CustomerReceiveAtShelfState::Exit() {
    _customer->holderBase->cantPush = true;
}

void ShelfCustomerStateMachine::OnTriggerEnter(Collider& other) {
    const Ref<Zone> zone = other.Self().Find<Zone>();
    if (!zone || !_customerMoveToShelfState || !_customerMoveToShelfState->IsSelectedZone(*zone)) return;
    _customerMoveToShelfState->ReachedTarget();
    _enterToPaperReciveZoneMachinEvent.Execute();
}

} // namespace Quillmont
