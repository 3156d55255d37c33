/*
 * Each frame the line's count and the counter's helper decide about the sign, which is switched
 * only on a change.
 */
#include "game/customers/ServeHint.h"

#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"

namespace Quillmont {

void ServeHint::OnUpdate() {
    if (!sign || !line || !counter) return;
    const bool waiting = line->Count() > 0 && !counter->HasCashierHelper();
    if (sign->IsActive() != waiting) sign->SetActive(waiting);
}

} // namespace Quillmont
