/*
 * Collects events in two buffers: records for `Take`, and finished JSON lines for the file. `Add`
 * fills both, and the commit phase or a save writes the lines out in one append. The buffers empty
 * independently, so taking records does not affect the file.
 */
#include "packages/analytics/AnalyticsRecords.h"

#include <fcntl.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/FileDescriptor.h"

namespace Corvex {
namespace {

// Limits memory when nobody calls `Take`; the oldest records go first. The file still gets every
// line handed to it.
constexpr size_t kRecordsInMemory = 4096;

} // namespace

std::string AnalyticsRecord::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json json{{"sink", sink}, {"kind", kind}, {"name", name}, {"fields", Json::object()}};
    for (const auto& [key, value] : fields) {
        json["fields"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw in
    // the middle of `Add`.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AnalyticsRecords::Add(AnalyticsRecord record) {
    auto& records = Runtime::Get<AnalyticsRecords>();
    // Has to precede the move below, which empties the record.
    records._unwritten += record.ToJson() + '\n';
    records._recent.push_back(std::move(record));
    if (records._recent.size() > kRecordsInMemory) records._recent.pop_front();
}

std::vector<AnalyticsRecord> AnalyticsRecords::Take() {
    const auto recent = std::exchange(Runtime::Get<AnalyticsRecords>()._recent, {});
    return {recent.begin(), recent.end()};
}

void AnalyticsRecords::Run(Phase phase) {
    if (phase == Phase::Commit) Flush();
}

void AnalyticsRecords::Flush() {
    if (_unwritten.empty()) return;
    // Emptied before anything can fail, so lines that cannot be written do not pile up for the
    // next flush.
    const std::string lines = std::exchange(_unwritten, {});
    const std::string& folder = Runtime::Options().dataFolder;
    if (folder.empty()) return;

    const auto file = std::filesystem::path(folder) / kFileName;
    std::error_code noFile, notMoved;
    // On an error `file_size` returns the largest possible number, which passes the size test, so
    // `noFile` has to be checked as well.
    if (std::filesystem::file_size(file, noFile) >= kFileBytes && !noFile) {
        std::filesystem::rename(file, file.string() + ".old", notMoved);
    }
    // If the full file cannot be moved, the lines are dropped, and the file does not grow past its
    // limit.
    if (notMoved) return;
    // Lines that cannot be written are dropped: they are not worth troubling the player. A part of them is taken back,
    // or the next line would continue it.
    std::error_code unknownSize;
    // Measured after the move, as the file may just have gone. An unknown size then means that a
    // failed write is cut back to 0.
    const uintmax_t whole = std::filesystem::file_size(file, unknownSize);
    try {
        FileDescriptor(file, O_WRONLY | O_APPEND | O_CREAT).Write(lines);
    } catch (const std::system_error&) {
        std::error_code notCut;
        std::filesystem::resize_file(file, unknownSize ? 0 : whole, notCut);
    }
}

} // namespace Corvex
