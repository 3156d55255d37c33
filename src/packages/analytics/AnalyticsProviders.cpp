/*
 * Connects provider components to their analytics services, from the first frame until
 * destruction. The metrics and resource providers go through `ServeUnlessCopy`, which lets one
 * instance per class set itself up, subscribe and outlive its scene. The engine provider instead
 * subscribes when the online services report success. Once subscribed, a provider receives events
 * through its overrides, which rearrange the arguments for the service; kinds it does not override
 * end in `Unsupported`.
 */
#include "packages/analytics/AnalyticsProviders.h"

#include <map>
#include <typeindex>

#include "engine/platform/Settings.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/AnalyticsServices.h"

namespace Corvex {
namespace {

// Keyed by the concrete class, so providers of different classes do not displace each other.
struct Survivors {
    std::map<std::type_index, Ref<AnalyticsBase>> byClass;
};

} // namespace

void AnalyticsBase::ServeUnlessCopy() {
    // `typeid(*this)` gives the runtime class, not `AnalyticsBase`. The lookup creates an empty
    // entry on the first visit, and the reference lets the lines below fill it.
    Ref<AnalyticsBase>& survivor = Runtime::Get<Survivors>().byClass[typeid(*this)];
    // A copy leaves before it initialises or subscribes; otherwise each event would be reported
    // once per copy.
    if (survivor) return Self().Destroy();
    survivor = this;
    // Comes before subscribing, so that the service is set up when the first event arrives.
    Initialize();
    AnalyticsController::SubscribeAnalytics(*this);
    Self().KeepAcrossScenes();
}

void AnalyticsBase::OnDestroyed() {
    // Also correct for a copy or a provider whose service did not start, as long as unsubscribing
    // a stranger does nothing.
    AnalyticsController::UnSubscribeAnalytics(*this);
}

void GameAnalyticsProxy::OnFirstFrame() {
    // Comes first, so "collect_impressions" is recorded ahead of "initialize".
    MetricsService::CollectImpressions();
    ServeUnlessCopy();
}

void GameAnalyticsProxy::Initialize() {
    MetricsService::Initialize(Key());
}

std::string GameAnalyticsProxy::Key() {
    return Settings::Get<std::string>("analytics.key", "");
}

void GameAnalyticsProxy::CustomEvent(std::string_view eventName, const EventFields& parameters) {
    // The 0 makes the optional value present, so each custom event carries a "value" field of 0 in
    // front of its own parameters.
    MetricsService::Design(eventName, 0, parameters);
}

void GameAnalyticsProxy::AdEvent(AdAction adAction, AdType adType, std::string_view adNetwork,
                                 std::string_view placement, const EventFields& fields) {
    Log::Info("GameAnalytics AdEvent " + NameOf(adAction));
    MetricsService::Advert(adAction, adType, adNetwork, placement, fields);
}

void GameAnalyticsProxy::ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                       std::string_view itemType, std::string_view itemId, const EventFields& fields) {
    Log::Info("GameAnalytics ResourceEvent");
    MetricsService::Resource(flowType, currency, amount, itemType, itemId, fields);
}

void GameAnalyticsProxy::ProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                                          std::string_view progression02, std::string_view progression03, int score,
                                          const EventFields& fields) {
    Log::Info("GameAnalytics ProgressionEvent");
    MetricsService::Progression(progressionStatus, progression01, progression02, progression03, score, fields);
}

// Reached for user properties and screen visits, the two kinds that this class does not override.
void GameAnalyticsProxy::Unsupported(std::string_view kind) {
    Log::Problem(fmt::format("GameAnalytics Does not support {}", kind));
}

void AppMetricaProxy::ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                    std::string_view itemType, std::string_view itemId, const EventFields&) {
    Log::Info("AppMetrica ResourceEvent  Events)");
    // The flow's name becomes the event's name, such as "Source" or "Sink". Only these four
    // parameters are sent; the event's extra fields are left out.
    ResourceReportService::Report(NameOf(flowType), {{"Item Type", std::string(itemType)},
                                                     {"Item Id", std::string(itemId)},
                                                     {"Currency", std::string(currency)},
                                                     {"Amount", double(amount)}});
}

void EngineAnalyticsProxy::OnFirstFrame() {
    Initialize();
    // Does not use `ServeUnlessCopy`, so this provider is not entered in `Survivors`. It is passed
    // as the owner of the reply because the callback captures `this`.
    OnlineServices::Start(*this, [this](bool success) {
        // After a failed start the provider stays unsubscribed and is sent no events.
        if (success) AnalyticsController::SubscribeAnalytics(*this);
    });
}

void EngineAnalyticsProxy::Initialize() {
    Log::Problem("Engine analytics initialises on start");
}

// This class overrides none of the six kinds, so every event it is sent ends here.
void EngineAnalyticsProxy::Unsupported(std::string_view kind) {
    Log::Problem(fmt::format("Engine analytics does not support {}", kind));
}

} // namespace Corvex
