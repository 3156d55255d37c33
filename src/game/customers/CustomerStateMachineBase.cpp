/*
 * Stops the customer's state machine when an office change is announced while this is enabled.
 */
#include "game/customers/CustomerStateMachineBase.h"

#include "game/kernel/messages/OfficeMessages.h"

namespace Quillmont {

void CustomerStateMachineBase::OnEnabled() {
    WhileEnabled(ChangeOfficeEvent::OnExecute(), &CustomerStateMachineBase::ChangeOffice);
}

} // namespace Quillmont
