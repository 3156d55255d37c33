/*
 * Looks up texts and pictures for the current language and fills values into texts. The language
 * and the table of texts are shared through Runtime, so every lookup sees the same ones. Percent
 * builds on the other two text methods: it fetches an entry and has GetDynamicTxt put the number
 * in. For a switch of language, LoadLanguage has to store the new value before the event from
 * ChangeLanguage reaches the components, since they read it while they refresh.
 */
#include "game/localization/LocalizationManager.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/platform/Settings.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "game/kernel/messages/ServiceMessages.h"

namespace Quillmont {
namespace {

constexpr char kSeparator = '_';
// Counted in characters, not bytes: the filling "XX80K" is the placeholder "XX" and the value
// "80K".
constexpr size_t kPlaceholderLength = 2;

struct ChosenLanguage {
    Language value = Language::English;
};

/// The names that a file of texts gives more than once; reading it keeps only the last of each.
std::vector<std::string> NamesGivenTwice(const std::string& text) {
    using Json = nlohmann::json;
    std::set<std::string> seen;
    std::vector<std::string> twice;
    const auto name = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Keys at depth 1 are the names of the texts. The language keys lie at depth 2 and recur
        // in every entry, so they must not be compared.
        if (event == Json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second)
            twice.push_back(parsed.get<std::string>());
        return true;
    };
    // Only the callback's findings matter here. A malformed file ends the parse without a throw,
    // and the names found up to there are still returned.
    static_cast<void>(Json::parse(text, name, /*allow_exceptions=*/false));
    return twice;
}

struct TextTable {
    TextTable() {
        for (const std::string& file : Assets::List("texts", ".json")) {
            const std::string path = "texts/" + file + ".json";
            for (const auto& [name, entry] : Data::Load(path).Members()) {
                // The first file in the order of their names keeps it.
                if (!entries.emplace(name, entry).second)
                    Errors::Report(fmt::format("{}: another file has a text named {}", path, name));
            }
            for (const std::string& name : NamesGivenTwice(Assets::Read(path)))
                Errors::Report(fmt::format("{}: the text {} is given twice", path, name));
        }
    }

    std::map<std::string, Data> entries;
};

// Gives one part more than there are separators, with empty parts kept: "_XX_ days" becomes "",
// "XX" and " days". Empty input gives one empty part.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char byte : text) {
        if (byte == kSeparator) {
            parts.emplace_back();
        } else {
            parts.back() += byte;
        }
    }
    return parts;
}

bool ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    size_t at = text.find(placeholder);
    const bool found = at != std::string::npos;
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // is not filled again and the loop ends.
    for (; at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return found;
}

} // namespace

Language LocalizationManager::CurrentLanguage() {
    return Runtime::Get<ChosenLanguage>().value;
}

// Sends no event itself, so components that are already filled keep their old texts until they
// refresh.
void LocalizationManager::LoadLanguage() {
    const auto language = EnumNamed<Language>(Settings::Choice("language", {"English", "Persian"}));
    Runtime::Get<ChosenLanguage>().value = language;
    UiSystem::SetRightToLeft(language == Language::Persian);
}

std::string LocalizationManager::GetTranslatedText(const TextId& id) {
    const auto& entries = Runtime::Get<TextTable>().entries;
    const auto entry = entries.find(id.Name());
    return entry == entries.end() ? "" : entry->second.Get<std::string>(NameOf(CurrentLanguage()));
}

bool LocalizationManager::HasText(const TextId& id) {
    return Runtime::Get<TextTable>().entries.contains(id.Name());
}

std::string LocalizationManager::GetDynamicTxt(std::string_view localizationStr, std::string_view dynamicStr) {
    std::vector<std::string> parts = Split(localizationStr);
    // Each filling goes into the first part that holds its placeholder and no further, so a
    // repeated placeholder takes its values in order: "_XX_ of _XX_" with "XX3_XX5" gives "3 of
    // 5". Underscores only separate, in the text and in the values, and none reaches the result.
    for (const std::string& filling : Split(dynamicStr)) {
        // Too short to name a placeholder, as an empty part is. Exactly two characters are enough,
        // and replace the placeholder with nothing.
        if (DecodeUtf8(filling).size() < kPlaceholderLength) continue;
        const std::string_view placeholder = Utf8Prefix(filling, kPlaceholderLength);
        for (std::string& part : parts) {
            if (ReplaceAll(part, placeholder, filling.substr(placeholder.size()))) break;
        }
    }
    std::string text;
    for (const std::string& part : parts) text += part;
    return text;
}

std::string LocalizationManager::Percent(double value) {
    std::string number = fmt::format("{:.2f}", value);
    // The two decimals guarantee a point that stops the trimming, so whole numbers keep their
    // zeros: 20 goes from "20.00" to "20." and then "20", and 12.5 from "12.50" to "12.5".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    // A small negative value such as -0.001 is printed as "-0.00" and trimmed to "-0".
    if (number == "-0") number = "0";
    return GetDynamicTxt(GetTranslatedText("Percent"), "XX" + number);
}

LocalizedPicture LocalizationManager::GetPicture(ImageIDs id) {
    const Data table = Data::Load("data/localized_pictures.json");
    LocalizedPicture picture;
    if (!table.Has(NameOf(id))) return picture;

    const Data entry = table[NameOf(id)];
    picture.sprite = Sprite(entry.Get<std::string>("sprite", ""));
    // Left unset when the entry has no colour, which tells the component to keep its own tint.
    if (entry.Has("color")) picture.color = entry.Get<Color>("color");
    if (entry.Has("caption")) picture.caption = entry.Get<std::string>("caption");
    return picture;
}

void LocalizationManager::ChangeLanguage() {
    Simulation::Schedule<ChangelanguageEvent>();
}

} // namespace Quillmont
