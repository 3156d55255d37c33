/*
 * Listens for cash tokens until the next office has been opened, checking at each one whether the
 * total revenue covers its price.
 */
#include "game/office/MapCallToActionChecker.h"

#include "engine/platform/Store.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"

namespace Quillmont {
namespace {

constexpr std::string_view kDoneKey = "FirstMapCallToAction";

} // namespace

bool MapCallToActionChecker::HasOpened() {
    return Store::GetInt(kDoneKey) != 0;
}

void MapCallToActionChecker::OnEnabled() {
    if (!HasOpened()) WhileEnabled(TokenInstantiated::OnExecute(), &MapCallToActionChecker::CheckIfMapCalltoAction);
}

void MapCallToActionChecker::CheckIfMapCalltoAction() {
    // The subscription lasts while the component is enabled, so tokens still arrive after the
    // office was opened; this keeps it to one time.
    if (HasOpened()) return;
    const Ref<OfficeInformation> next = OfficeManager::Load().GetNextOffice();
    // Revenue equal to the price is enough: at a price of 500, 499 waits and 500 opens.
    if (!next || Revenue::GetTotalRevenue() < next->UnlockCost) return;
    Simulation::Schedule<UnlockNextOffice>();
    Store::SetInt(kDoneKey, 1);
}

} // namespace Quillmont
