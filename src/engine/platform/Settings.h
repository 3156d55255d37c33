#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A setting, a flag or the settings file that the program cannot start with. The message names which.
class BadSetting : public std::runtime_error {
public:
    static constexpr int kExitStatus = 2;
    using std::runtime_error::runtime_error;
};

/// The optional settings.json of the data folder, with the command line laid over it. Each layer reads its own keys;
/// "ads.length" is the member "length" of the object "ads".
///
/// A bad value reads as the fallback and is kept for Check, so that it ends the program wherever it was read. Every
/// setting is read once at the start, so that a bad one ends the program before it begins.
class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;
    using Overrides = std::map<std::string, Value>;

    Settings();
    ~Settings();

    /// For bool, int, float, double and std::string.
    template <class T>
    static T Get(std::string_view key, T fallback);
    /// For int, float and double; both bounds are allowed.
    template <class T>
    static T Get(std::string_view key, T fallback, T min, T max);
    /// The first choice is the fallback.
    static std::string Choice(std::string_view key, std::initializer_list<std::string_view> choices);

    /// Wins over the file.
    static void Override(std::string_view key, const Value& value);
    /// For a reader with a check of its own. `expected` completes "the setting must be ...".
    static void Reject(std::string_view key, std::string_view expected);
    /// Throws BadSetting if the file, or any value read so far, was bad.
    static void Check();
    /// Names each setting of the file that nothing has read, which is most likely misspelt. For the start, once every
    /// layer has read its settings.
    static void ReportUnknown();

private:
    const nlohmann::json* Find(std::string_view key);

    std::unique_ptr<nlohmann::json> _file;
    std::unique_ptr<nlohmann::json> _overrides; ///< By whole key.
    std::string _firstProblem;
    std::set<std::string, std::less<>> _read; ///< Whole keys.
};

} // namespace Engine
