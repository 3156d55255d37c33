#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

/// Declares an enumeration, numbered from 0, whose value names are available as text: store keys,
/// analytics labels and asset files are made of them.
#define NAMED_ENUM(Name, ...)                         \
    enum class Name { __VA_ARGS__ };                  \
    constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                          \
    }

namespace Corvex {

template <class E>
concept NamedEnum = requires(E value) { EnumeratorList(value); };

template <NamedEnum E>
inline constexpr auto kEnumNames = [] {
    constexpr std::string_view kList = EnumeratorList(E{});
    std::array<std::string_view, std::count(kList.begin(), kList.end(), ',') + 1> names;
    std::size_t start = 0;
    for (auto& name : names) {
        start = kList.find_first_not_of(", ", start);
        name = kList.substr(start, kList.find_first_of(", ", start) - start);
        start += name.size();
    }
    return names;
}();

/// The value's name as it is written in the declaration; its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<E>.size() ? std::string(kEnumNames<E>[index]) : std::to_string(static_cast<int>(value));
}

/// The value of that name. An unknown name is an authoring error and throws.
template <NamedEnum E>
E EnumNamed(std::string_view name) {
    const auto found = std::find(kEnumNames<E>.begin(), kEnumNames<E>.end(), name);
    if (found == kEnumNames<E>.end()) {
        throw std::invalid_argument("\"" + std::string(name) + "\" is none of " + std::string(EnumeratorList(E{})));
    }
    return static_cast<E>(found - kEnumNames<E>.begin());
}

} // namespace Corvex
