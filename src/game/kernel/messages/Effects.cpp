// What the messages of the kernel do by themselves. Each feature's messages act in that feature's `…Effects.cpp`.
#include "engine/platform/Store.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {

void UnlockNextOffice::Execute() {
    if (const auto next = OfficeManager::Load().GetNextOffice()) DataManager::SetInitOffice(next->officeData);
}

void OpenNextOffice::Execute() {
    Store::SetInt("OpenNextOffice", 1);
}

void UnlockJoyRoomPartOneEvent::Execute() {
    constexpr std::string_view kEventName = "Unlock_JoyRoom";
    AnalyticsController::SendEvent(kEventName);
    FirebaseManager::LogEvent(kEventName);
}

void AdsRemoveEvent::Execute() {
    AdsController::RemoveAds(true);
}

} // namespace Quillmont
