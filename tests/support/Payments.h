#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "game/Quillmont.h"
#include "packages/analytics/AnalyticsRecords.h"

namespace Quillmont {

/// What went in one direction ("Source" to the player, "Sink" from him) of each currency since the records were last
/// taken, under the labels that begin with `label`.
inline std::map<std::string, int> PaidUnder(std::string_view flow, std::string_view label) {
    std::map<std::string, int> paid;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
        const auto field = [&](std::string_view name) {
            const auto found = std::ranges::find(record.fields, name, &EventFields::value_type::first);
            return found == record.fields.end() ? EventFields::value_type::second_type{} : found->second;
        };
        const auto item = field("itemId");
        const auto* itemLabel = std::get_if<std::string>(&item);
        if (record.name != flow || !itemLabel || !itemLabel->starts_with(label)) continue;
        paid[std::get<std::string>(field("currency"))] += int(std::get<double>(field("amount")));
    }
    return paid;
}

} // namespace Quillmont
