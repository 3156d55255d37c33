#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/Quillmont.h"
#include "game/localization/ImageIDs.h"
#include "game/localization/WordIDs.h"

namespace Quillmont {

NAMED_ENUM(Language, English, Persian)

/// Names a text entry, by its `WordIDs` value or by its name.
class TextId {
public:
    TextId(WordIDs id = WordIDs::Font) : _name(NameOf(id)) {}
    TextId(std::string name) : _name(std::move(name)) {}
    TextId(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    bool operator==(const TextId&) const = default;

private:
    std::string _name;
};

/// A picture in the current language. Its lettering is a text, drawn over it.
struct LocalizedPicture {
    Sprite sprite;
    std::optional<Color> color; ///< For a picture that is a plain tinted shape.
    std::optional<TextId> caption;
};

/// Looks up texts and pictures in the language of the settings.
///
/// The texts are all the files of assets/texts/, each a set of `"Name": {"English": "…", "Persian": "…"}`. They come
/// in the order in which they are typed: the text widget joins and orders Persian when it draws it.
class LocalizationManager {
public:
    static Language CurrentLanguage();
    /// Takes the language from the settings, and turns the layouts to its reading direction.
    static void LoadLanguage();

    /// Empty for an unknown entry.
    static std::string GetTranslatedText(const TextId& id);
    static bool HasText(const TextId& id);
    /// Fills placeholders: "Reach _XX_ in _YY_ days" with "XX80K_YY3" gives "Reach 80K in 3 days".
    static std::string GetDynamicTxt(std::string_view localizationStr, std::string_view dynamicStr);
    /// A share of a hundred as the language writes it, its sign where the language puts it: "20%", "12.5%". At most
    /// two decimals, with no trailing zeros.
    static std::string Percent(double value);

    /// From assets/data/localized_pictures.json; empty for an id that has no entry.
    static LocalizedPicture GetPicture(ImageIDs id);
    static Sprite GetSprite(ImageIDs id) { return GetPicture(id).sprite; }

    /// Has every enabled localised component refresh when the bus next runs.
    static void ChangeLanguage();
    static void Initialized() { ChangeLanguage(); }
};

} // namespace Quillmont
