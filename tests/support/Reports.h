/*
 * Subscribes itself to analytics for as long as it lives and keeps two kinds of report as plain
 * strings: the names of custom events, and what was spent. Other reports are dropped.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/IAnalytics.h"

namespace Corvex {

/// Collects what the game reports to analytics while it lives. Make it after the runtime.
class Reports final : public Engine::Referable, public IAnalytics {
public:
    Reports() { AnalyticsController::SubscribeAnalytics(*this); }
    // The subscription refers to this very object, so it has to end before the lists are
    // destroyed.
    ~Reports() override { AnalyticsController::UnSubscribeAnalytics(*this); }

    std::vector<std::string> events;
    std::vector<std::string> spent; ///< "item currency amount"

private:
    using Text = std::string_view;

    void CustomEvent(Text name, const EventFields&) override { events.emplace_back(name); }
    // Only sinks are kept: 50 of "cash" spent on "desk" becomes "desk cash 50", while income
    // leaves no entry.
    void ResourceEvent(ResourceFlowType flow, Text currency, float amount, Text, Text item,
                       const EventFields&) override {
        if (flow == ResourceFlowType::Sink) spent.push_back(fmt::format("{} {} {}", item, currency, amount));
    }
    void Initialize() override {}
    void SetUserProperty(Text, Text) override {}
    void SetScreenVisit(Text, Text) override {}
    void AdEvent(AdAction, AdType, Text, Text, const EventFields&) override {}
    void ProgressionEvent(ProgressionStatus, Text, Text, Text, int, const EventFields&) override {}
};

} // namespace Corvex
