/*
 * Wires the event logger to its sources when the component first runs. The dependency check only
 * reports a problem; it does not hold back the listeners or `LogEvent`. Advert earnings become
 * events, while push messages are merely logged.
 */
#include "packages/analytics/FirebaseManager.h"

#include "packages/ads/AdMediation.h"
#include "packages/analytics/AnalyticsServices.h"
#include "packages/services/DeviceServices.h"
#include "packages/utility/Printable.h"

namespace Corvex {
namespace {

// Runs once per revenue notice. The platform name is read from the mediation in use at that
// moment, the rest from the advert itself.
void LogImpression(const AdInfo& ad) {
    EventLogService::LogEvent("ad_impression", {{"ad_platform", AdMediation::Current().PlatformName()},
                                                {"ad_source", ad.networkName},
                                                {"ad_unit_name", ad.unitId},
                                                {"ad_format", ad.format},
                                                {"value", ad.revenue},
                                                {"currency", "USD"}});
}

} // namespace

void FirebaseManager::LogEvent(std::string_view name) {
    EventLogService::LogEvent(name);
}

void FirebaseManager::OnFirstFrame() {
    EventLogService::CheckDependencies(*this, [](DependencyStatus status) {
        if (status != DependencyStatus::Available) Log::Problem("The event logger cannot start: " + NameOf(status));
    });
    // Registered without waiting for the reply above, so earnings paid in the meantime are logged
    // too.
    Listen(AdMediation::Current().revenuePaid, &LogImpression);

    auto& messaging = Runtime::Get<PushMessaging>();
    Listen(messaging.tokenReceived, [] { Log::Info("Received a registration token"); });
    // The sender comes from outside the game, so it passes through `Printable` before it reaches
    // the log.
    Listen(messaging.messageReceived,
           [](const std::string& sender) { Log::Info("Received a new message from: " + Printable(sender)); });
}

} // namespace Corvex
