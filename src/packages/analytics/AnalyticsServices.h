// The analytics services that the game reports to. Each is local, and writes what it receives to `AnalyticsRecords`.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "packages/Corvex.h"
#include "packages/analytics/IAnalytics.h"

namespace Corvex {

/// Takes design, advert, resource and progression events.
struct MetricsService {
    static void Initialize(const std::string& key);
    /// Asks the service to collect what each advert earns from the advert mediation.
    static void CollectImpressions();

    static void Design(std::string_view id, std::optional<double> value = {}, EventFields fields = {});
    static void Advert(AdAction action, AdType type, std::string_view network, std::string_view placement,
                       const EventFields& fields);
    static void Resource(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId, const EventFields& fields);
    static void Progression(ProgressionStatus status, std::string_view first, std::string_view second,
                            std::string_view third, int score, const EventFields& fields);
};

/// Takes named events about currencies.
struct ResourceReportService {
    static void Report(std::string_view name, EventFields parameters);
};

/// Takes nothing, and only has to be started.
struct OnlineServices {
    static void Start(const Referable& owner, std::function<void(bool success)> done);
    /// Whether the services start, and the event log finds what it depends on: unless "analytics.startFails".
    static bool Starts();
};

NAMED_ENUM(DependencyStatus, Available, Unavailable)

/// Takes events of any name, with text and number parameters.
struct EventLogService {
    static void CheckDependencies(const Referable& owner, std::function<void(DependencyStatus)> done);
    static void LogEvent(std::string_view name, EventFields parameters = {});
};

} // namespace Corvex
