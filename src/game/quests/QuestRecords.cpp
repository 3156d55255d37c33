/*
 * Writes a quest list's progress as compact JSON and reads it back, gathering the entries apart
 * from the record so that a refused text changes nothing.
 */
#include "game/quests/QuestRecords.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace Quillmont {

using Json = nlohmann::ordered_json;

std::string QuestDataList::ToJson() const {
    Json list = Json::array();
    for (const QuestData& data : questDataList) {
        list.push_back(
            {{"Id", data.Id}, {"CurrentAmount", data.CurrentAmount}, {"IsRewardCollected", data.IsRewardCollected}});
    }
    // Bytes in an `Id` that are not valid UTF-8 become replacement characters; the library's
    // default handler would throw.
    return Json{{"questDataList", std::move(list)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool QuestDataList::FromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    const auto found = json.find("questDataList");
    // A record without the list counts as read and keeps the quests it had.
    if (found == json.end()) return true;
    if (!found->is_array()) return false;
    std::vector<QuestData> read;
    for (const Json& item : *found) {
        if (!item.is_object()) return false;
        QuestData data;
        if (const auto id = item.find("Id"); id != item.end() && id->is_string()) data.Id = id->get<std::string>();
        if (const auto amount = item.find("CurrentAmount"); amount != item.end() && amount->is_number_integer()) {
            // Clamped while still 64 bits wide: 3000000000 becomes 2147483647 instead of wrapping
            // in the cast.
            data.CurrentAmount = int(std::clamp<int64_t>(amount->get<int64_t>(), INT32_MIN, INT32_MAX));
        }
        if (const auto claimed = item.find("IsRewardCollected"); claimed != item.end() && claimed->is_boolean()) {
            data.IsRewardCollected = claimed->get<bool>();
        }
        read.push_back(std::move(data));
    }
    questDataList = std::move(read);
    return true;
}

} // namespace Quillmont
