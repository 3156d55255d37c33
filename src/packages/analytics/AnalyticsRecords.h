#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "packages/Corvex.h"
#include "packages/analytics/IAnalytics.h"

namespace Corvex {

/// One event as a local analytics service received it.
struct AnalyticsRecord {
    /// One line, with every text escaped.
    std::string ToJson() const;

    std::string sink; ///< "metrics", "resources" or "events".
    std::string kind; ///< "setup", "design", "advert", "resource", "progression" or "event".
    std::string name;
    EventFields fields;
};

/// The stream that all local analytics services write to: kept in memory for tools, and appended to a file in the data
/// folder. It never raises an error, since events are sent in the middle of purchases.
class AnalyticsRecords final : public System {
public:
    static constexpr auto kFileName = "analytics.jsonl";
    /// A file of this size becomes "analytics.jsonl.old", in place of the one before.
    static constexpr uintmax_t kFileBytes = 512 * 1024;

    static void Add(AnalyticsRecord record);
    /// The records since the last call.
    static std::vector<AnalyticsRecord> Take();

private:
    void Run(Phase phase) override;
    void OnSave() override { Flush(); }
    void Flush();

    std::deque<AnalyticsRecord> _recent;
    std::string _unwritten;
};

} // namespace Corvex
