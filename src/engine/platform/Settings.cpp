/*
 * Looks up dotted keys, first among the overrides and then by walking down the objects of the
 * file, and checks the type and range of what it finds. The first fault, in the file or in a
 * value, is kept as a message while the reader carries on with its fallback, and Check throws it
 * later. Every key looked up is remembered, which is how ReportUnknown finds the members that
 * nothing asked for.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

using nlohmann::json;

constexpr std::string_view kFileName = "settings.json";

Settings& Self() {
    return Runtime::Get<Settings>();
}

/// Where the parser gave up, as "line 3, column 8". The bad text itself is not shown: it may be a service's key.
std::string PlaceOf(std::string_view text, size_t byte) {
    const std::string_view before = text.substr(0, std::clamp<size_t>(byte, 1, text.size() + 1) - 1);
    const size_t lineStart = before.rfind('\n') + 1; // 0 on the first line.
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

/// Whether some key read so far lies inside the group `group`.
bool IsGroupOfRead(const std::set<std::string, std::less<>>& read, const std::string& group) {
    // The set is sorted, so the first key from "ads." on lies in the group "ads" if any does. The
    // dot keeps "adsense.id" from counting as part of it.
    const auto after = read.lower_bound(group + '.');
    return after != read.end() && after->starts_with(group + '.');
}

void ReportUnknownIn(const json& group, const std::string& prefix, const std::set<std::string, std::less<>>& read) {
    for (const auto& [name, value] : group.items()) {
        const std::string key = prefix + name;
        // A key that was read as a whole covers what is inside it. A group of which nothing was
        // read is named once, without its members.
        if (read.contains(key)) continue;
        if (!IsGroupOfRead(read, key)) {
            Log::Notice(fmt::format("{}: there is no setting \"{}\"; it is left unread",
                                    DataFolder::PathOf(kFileName).string(), key));
        } else if (value.is_object()) {
            ReportUnknownIn(value, key + '.', read);
        }
    }
}

// Judged before any conversion: 3 will do for a float, but 3.0 is no whole number, and 3000000000
// is refused for an int instead of being cut to fit.
template <class T>
bool Holds(const json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        using Limits = std::numeric_limits<T>;
        return (std::is_integral_v<T> ? value.is_number_integer() : value.is_number()) &&
               value.get<double>() >= Limits::lowest() && value.get<double>() <= Limits::max();
    }
}

template <class T>
std::string_view KindName() {
    if (std::is_same_v<T, bool>) return "true or false";
    if (std::is_same_v<T, std::string>) return "a text";
    return std::is_integral_v<T> ? "a whole number" : "a number";
}

} // namespace

// Both layers start as empty objects, so lookups work without a data folder or a file. A parse
// that throws assigns nothing, and the settings then read as their fallbacks until Check ends the
// program.
Settings::Settings()
    : _file(std::make_unique<json>(json::object())), _overrides(std::make_unique<json>(json::object())) {
    if (Runtime::Options().dataFolder.empty()) return;
    const std::string text = Files::Read(kFileName).value_or("{}");
    const std::string file = DataFolder::PathOf(kFileName).string();
    try {
        *_file = json::parse(text);
    } catch (const json::parse_error& error) {
        _firstProblem = fmt::format("{} holds broken JSON at {}", file, PlaceOf(text, error.byte));
        return;
    } catch (const json::out_of_range&) {
        _firstProblem = fmt::format("{} holds a number too large for JSON", file);
        return;
    }
    if (_file->is_object()) return;
    *_file = json::object();
    _firstProblem = fmt::format("{} must hold one JSON object", file);
}

Settings::~Settings() = default;

// A missing key gives the fallback silently; a value of the wrong type gives it too, but leaves a
// problem for Check.
template <class T>
T Settings::Get(std::string_view key, T fallback) {
    const json* value = Self().Find(key);
    if (!value) return fallback;
    if (Holds<T>(*value)) return value->get<T>();
    Reject(key, KindName<T>());
    return fallback;
}

template <class T>
T Settings::Get(std::string_view key, T fallback, T min, T max) {
    // The fallback goes through the same test, so it must lie within the bounds itself, or leaving
    // the setting out would be reported as an error.
    const T value = Get(key, fallback);
    if (value >= min && value <= max) return value;
    Reject(key, fmt::format("{} from {} to {}", KindName<T>(), min, max));
    return fallback;
}

// The templates are defined in this file alone, so a type that other files ask for links only if
// it is listed here.
template bool Settings::Get(std::string_view, bool);
template int Settings::Get(std::string_view, int);
template float Settings::Get(std::string_view, float);
template double Settings::Get(std::string_view, double);
template std::string Settings::Get(std::string_view, std::string);
template int Settings::Get(std::string_view, int, int, int);
template float Settings::Get(std::string_view, float, float, float);
template double Settings::Get(std::string_view, double, double, double);

// Needs at least one choice, since the first is read unasked. The match is exact, capitals
// included.
std::string Settings::Choice(std::string_view key, std::initializer_list<std::string_view> choices) {
    const std::string fallback(*choices.begin());
    std::string value = Get(key, fallback);
    if (std::ranges::find(choices, value) != choices.end()) return value;
    Reject(key, fmt::format("{}", fmt::join(choices, " or ")));
    return fallback;
}

void Settings::Override(std::string_view key, const Value& value) {
    // Filed under the whole key, dots and all, so "ads.length" needs no object "ads" here. A later
    // override of the same key replaces the earlier one.
    std::visit([key](const auto& held) { (*Self()._overrides)[std::string(key)] = held; }, value);
}

void Settings::Reject(std::string_view key, std::string_view expected) {
    // The value stays out of the message: it may be a service's key.
    std::string& problem = Self()._firstProblem;
    // Only the first problem is kept, so a broken file, found in the constructor, is not hidden by
    // what follows.
    if (problem.empty()) problem = fmt::format("the setting \"{}\" must be {}", key, expected);
}

void Settings::Check() {
    if (!Self()._firstProblem.empty()) throw BadSetting(Self()._firstProblem);
}

void Settings::ReportUnknown() {
    ReportUnknownIn(*Self()._file, "", Self()._read);
}

const json* Settings::Find(std::string_view key) {
    // Noted even if the key is missing or overridden; otherwise a member of the file that a flag
    // hides would be reported as unknown.
    _read.emplace(key);
    if (const auto given = _overrides->find(key); given != _overrides->end()) return &*given;
    const json* group = _file.get();
    // One part of the key per turn. For "ads.length" the dot is at 3 and "ads" is found; then
    // `start` is 4, no dot is left, and "length" is the answer. Without a dot the count is huge,
    // and substr stops at the end of the key.
    for (size_t start = 0;;) {
        const size_t dot = key.find('.', start);
        const auto member = group->find(key.substr(start, dot - start));
        if (member == group->end()) return nullptr;
        if (dot == key.npos) return &*member;
        // The walk goes on after this, but a value that is no object has no members, so the next
        // turn returns null and the reader gets its fallback.
        if (!member->is_object()) Reject(key.substr(0, dot), "an object");
        group = &*member;
        start = dot + 1;
    }
}

} // namespace Engine
