/*
 * Stands in for each analytics service by turning its calls into records with a sink, a kind, a
 * name and fields. The metrics calls share `AddMetric`, while the resource and event services add
 * their records directly. Starting a service is answered through `ServiceReplies`, and one setting
 * decides the outcome for both services that can fail.
 */
#include "packages/analytics/AnalyticsServices.h"

#include "engine/platform/Settings.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/services/ServiceReplies.h"

namespace Corvex {
namespace {

// The service's own fields come first, then the caller's. Repeated keys stay in the record, but in
// the JSON line the last one wins: a custom "amount" would replace the service's.
void AddMetric(std::string kind, std::string name, EventFields own = {}, const EventFields& custom = {}) {
    own.insert(own.end(), custom.begin(), custom.end());
    AnalyticsRecords::Add({"metrics", std::move(kind), std::move(name), std::move(own)});
}

} // namespace

bool OnlineServices::Starts() {
    // The setting names the failure, so it is negated; without it the services start.
    return !Settings::Get("analytics.startFails", false);
}

void MetricsService::Initialize(const std::string& /*key*/) {
    AddMetric("setup", "initialize");
}

void MetricsService::CollectImpressions() {
    AddMetric("setup", "collect_impressions");
}

void MetricsService::Design(std::string_view id, std::optional<double> value, EventFields fields) {
    // Only a value that was given becomes a field, and 0 counts as given. It goes in front of the
    // caller's fields.
    if (value) fields.insert(fields.begin(), {"value", *value});
    AddMetric("design", std::string(id), std::move(fields));
}

void MetricsService::Advert(AdAction action, AdType type, std::string_view network, std::string_view placement,
                            const EventFields& fields) {
    // The views are copied into strings, since the record outlives the call.
    AddMetric("advert", NameOf(action),
              {{"type", NameOf(type)}, {"network", std::string(network)}, {"placement", std::string(placement)}},
              fields);
}

void MetricsService::Resource(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId, const EventFields& fields) {
    AddMetric("resource", NameOf(flow),
              {{"currency", std::string(currency)},
               {"amount", double(amount)},
               {"itemType", std::string(itemType)},
               {"itemId", std::string(itemId)}},
              fields);
}

void MetricsService::Progression(ProgressionStatus status, std::string_view first, std::string_view second,
                                 std::string_view third, int score, const EventFields& fields) {
    // The cast of the score is needed: a field holds text or a double, and an `int` would have to
    // be narrowed to fit.
    AddMetric("progression", NameOf(status),
              {{"progression01", std::string(first)},
               {"progression02", std::string(second)},
               {"progression03", std::string(third)},
               {"score", double(score)}},
              fields);
}

void ResourceReportService::Report(std::string_view name, EventFields parameters) {
    // The kind is the same for every report, so the flow is told by the name alone, for example
    // "Sink".
    AnalyticsRecords::Add({"resources", "event", std::string(name), std::move(parameters)});
}

void OnlineServices::Start(const Referable& owner, std::function<void(bool)> done) {
    // The outcome is settled now and bound to the callback, so a later change of the setting does
    // not alter a reply already posted.
    ServiceReplies::Post(owner, std::bind_front(std::move(done), OnlineServices::Starts()));
}

void EventLogService::CheckDependencies(const Referable& owner, std::function<void(DependencyStatus)> done) {
    // Uses the same test as `OnlineServices::Start`, so the two services fail together.
    const auto status = OnlineServices::Starts() ? DependencyStatus::Available : DependencyStatus::Unavailable;
    ServiceReplies::Post(owner, std::bind_front(std::move(done), status));
}

void EventLogService::LogEvent(std::string_view name, EventFields parameters) {
    AnalyticsRecords::Add({"events", "event", std::string(name), std::move(parameters)});
}

} // namespace Corvex
