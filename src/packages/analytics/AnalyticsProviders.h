#pragma once

#include "engine/scene/Component.h"
#include "packages/Corvex.h"
#include "packages/analytics/IAnalytics.h"

namespace Corvex {

/// A provider on a scene object. Every kind of event that a subclass does not take goes to `Unsupported`.
class AnalyticsBase : public Component, public IAnalytics {
public:
    void CustomEvent(std::string_view, const EventFields&) override { Unsupported("Custom Event"); }
    void SetUserProperty(std::string_view, std::string_view) override { Unsupported("Set User Property"); }
    void SetScreenVisit(std::string_view, std::string_view) override { Unsupported("Set Screen Visit"); }
    void AdEvent(AdAction, AdType, std::string_view, std::string_view, const EventFields&) override {
        Unsupported("Ad Event");
    }
    void ResourceEvent(ResourceFlowType, std::string_view, float, std::string_view, std::string_view,
                       const EventFields&) override {
        Unsupported("Resource Event");
    }
    void ProgressionEvent(ProgressionStatus, std::string_view, std::string_view, std::string_view, int,
                          const EventFields&) override {
        Unsupported("Progression Event");
    }

protected:
    virtual void Unsupported(std::string_view /*kind*/) {}
    /// The first provider of a class subscribes and outlives its scene; later copies destroy themselves.
    void ServeUnlessCopy();

private:
    void OnDestroyed() override;
};

/// Forwards custom, advert, resource and progression events to the metrics service.
class GameAnalyticsProxy final : public AnalyticsBase {
public:
    /// The setting "analytics.key".
    static std::string Key();

    void Initialize() override;
    void CustomEvent(std::string_view eventName, const EventFields& parameters) override;
    void AdEvent(AdAction adAction, AdType adType, std::string_view adNetwork, std::string_view placement,
                 const EventFields& fields) override;
    void ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId, const EventFields& fields) override;
    void ProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                          std::string_view progression02, std::string_view progression03, int score,
                          const EventFields& fields) override;

private:
    void OnFirstFrame() override;
    void Unsupported(std::string_view kind) override;
};

/// Forwards resource events, and nothing else, to the resource report service.
class AppMetricaProxy final : public AnalyticsBase {
public:
    void Initialize() override {}
    void ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId, const EventFields& fields) override;

private:
    void OnFirstFrame() override { ServeUnlessCopy(); }
};

/// Starts the online services, which take no event of any kind.
class EngineAnalyticsProxy final : public AnalyticsBase {
public:
    void Initialize() override;

private:
    void OnFirstFrame() override;
    void Unsupported(std::string_view kind) override;
};

} // namespace Corvex
