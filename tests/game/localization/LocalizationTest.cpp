/*
 * Checks the entries for texts and pictures as well as the code that shows them. Some tests walk
 * the authored files and the id enums to find missing translations, lost placeholders and letters
 * without a glyph, and one opens each sample window to look at the ids it uses. The others pin how
 * placeholders and percentages are written, and how components follow their id and the language.
 * To switch a shown text, a test sets the language, loads it, announces the change and then ticks
 * the simulation.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "content/windows/Localized.h"
#include "content/windows/WindowRegistry.h"
#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Ui.h"
#include "packages/events/Simulation.h"
#include "play/Gallery.h"
#include "support/Play.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

/// Sorted, since languages order their words differently.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    // The order of the alternatives matters: a closed pair such as `_XX_` is tried before a lone
    // underscore, or it would be split into two lone ones. In `_XX_ of {0}` the matches are `_XX_`
    // and `{0}`.
    const std::regex placeholder(R"(_[^_]*_|_|\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// Lays the text out in a very large room and looks for glyph index 0, which fonts reserve for a
// character they lack.
bool HasEveryGlyph(const Fonts& fonts, const std::string& text) {
    const TextLayout layout(fonts, text, {.room = {10000, 10000}});
    return std::ranges::none_of(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.id.index == 0; });
}

TEST(Texts, EachIsWrittenOnceInBothLanguagesWithTheSamePlaceholdersAndCanBeDrawn) {
    TestRuntime runtime;
    const Fonts fonts;
    // Without this line the glyph checks below would also pass if the layout never reported a
    // missing letter.
    ASSERT_FALSE(HasEveryGlyph(fonts, "\u0E01")) << "a letter that no font has must be noticed";

    std::set<std::string> names;
    for (const std::string& file : Assets::List("texts", ".json")) {
        for (const auto& [name, entry] : Data::Load("texts/" + file + ".json").Members()) {
            SCOPED_TRACE(file + ": " + name);
            const auto english = entry.Get<std::string>("English"), persian = entry.Get<std::string>("Persian");
            EXPECT_TRUE(names.insert(name).second) << "another file has this name";
            EXPECT_EQ(english.empty(), persian.empty());
            EXPECT_EQ(PlaceholdersOf(english), PlaceholdersOf(persian));
            EXPECT_TRUE(HasEveryGlyph(fonts, english + "\n" + persian));
        }
    }
}

TEST(Texts, ANameGivenTwiceIsReportedAndTheFirstFileKeepsIt) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() + "/texts");
    for (const char* file : {"zz_first", "zz_second"}) {
        std::ofstream(assets.Path() + "/texts/" + file + ".json")
            << fmt::format(R"({{"ZzTwice": {{"English": "{}", "Persian": "{}"}}}})", file, file);
    }
    // This file repeats a name within itself, while the two before it share a name between them.
    // Each clash is one error, which makes the 2 expected below.
    std::ofstream(assets.Path() + "/texts/zz_third.json")
        << R"({"ZzInOne": {"English": "a", "Persian": "a"}, "ZzInOne": {"English": "b", "Persian": "b"}})";
    TestRuntime runtime({.assetFolders = {assets.Path(), ProgramFolder() + "/../assets"}});
    EXPECT_EQ(LocalizationManager::GetTranslatedText(std::string("ZzTwice")), "zz_first");
    EXPECT_EQ(runtime.TakeErrors(), 2);
}

TEST(Texts, EveryIdHasItsEntry) {
    TestRuntime runtime;
    for (const std::string_view name : kEnumNames<WordIDs>) {
        EXPECT_TRUE(name == "Font" || LocalizationManager::HasText(std::string(name))) << name;
    }
    for (const std::string_view name : kEnumNames<ImageIDs>) {
        const LocalizedPicture picture = LocalizationManager::GetPicture(EnumNamed<ImageIDs>(name));
        // A picture with a caption needs a text for it, and one without a caption must at least
        // bring a sprite.
        EXPECT_TRUE(picture.caption ? LocalizationManager::HasText(*picture.caption) : bool(picture.sprite)) << name;
    }
}

TEST(Texts, EveryOneThatTheOfficeOrAWindowNamesHasAnEntry) {
    Play play{SampleSave()};
    std::set<std::string> unknown;
    const auto look = [&] {
        // Hidden components are included, since a text that is not on show yet would otherwise
        // escape the check.
        for (const auto& text : Scenes::FindAll<LocalizationTextMeshProComponent>(Hidden::Include)) {
            const std::string& name = text->ID.Name();
            if (!name.empty() && text->ID != WordIDs::Font && !LocalizationManager::HasText(name)) unknown.insert(name);
        }
    };
    play.Wait(0.5);
    look();
    for (const WindowSample& sample : WindowSamples()) {
        sample.open();
        play.Wait(sample.seconds);
        look();
        for (const Ref<Window>& window : WindowController::Dialogs()) window->Close();
        play.Wait(1);
    }
    EXPECT_THAT(unknown, testing::IsEmpty());
}

TEST(Texts, PlaceholdersAreFilledPartByPart) {
    // The entry is treated in parts between underscores, and the underscores vanish. A value fills
    // every XX of its part: `XX and XX_ but XX` with `XXa` gives `a and a but XX`, as no value is
    // left for the second part. A value without XX, as in `X_YY1`, fills nothing.
    const struct {
        const char *entry, *values, *expected;
    } cases[] = {
        {"Reach _XX_ today", "XX80k", "Reach 80k today"},
        {"_XX_ of _XX_", "XX1_XX2", "1 of 2"},
        {"XX and XX_ but XX", "XXa", "a and a but XX"},
        {"a_XX_b", "", "aXXb"},
        {"a_XX_b", "X_YY1", "aXXb"},
        {"_XX_", "XXXX", "XX"},
    };
    for (const auto& [entry, values, expected] : cases) {
        EXPECT_EQ(LocalizationManager::GetDynamicTxt(entry, values), expected);
    }
}

TEST(Texts, APercentageHasItsSignWhereTheLanguagePutsItAndNoStrayDecimals) {
    TestRuntime runtime;
    // 7.0000005f and 0.1 * 3 are not exactly 7 and 0.3, and must lose that noise, while 12.5 keeps
    // its real decimal. -0.0001 rounds to 0 and must not keep its minus sign.
    const struct {
        double value;
        const char *english, *persian;
    } cases[] = {
        {20, "20%", "20٪"},       {100, "100%", "100٪"},     {12.5, "12.5%", "12.5٪"},
        {7.0000005f, "7%", "7٪"}, {0.1 * 3, "0.3%", "0.3٪"}, {-0.0001, "0%", "0٪"},
    };
    for (const char* language : {"English", "Persian"}) {
        Settings::Override("language", std::string(language));
        LocalizationManager::LoadLanguage();
        for (const auto& [value, english, persian] : cases) {
            EXPECT_EQ(LocalizationManager::Percent(value), language == std::string("English") ? english : persian)
                << value;
        }
    }
}

TEST(LocalizedText, FollowsItsIdAndTheLanguageAndCatchesUpWhenShown) {
    TestRuntime runtime;
    Object& root = runtime.Spawn([](Object& object) { AddScreenCanvas(object); });
    const auto addText = [&]() -> Text& { return AddText(root, "text", Place::Fill(), "authored", {}); };
    Text &shown = addText(), &hidden = addText(), &plain = addText();
    auto& localized = Localize(shown, WordIDs::Save);
    // Hidden before the language changes, so this text still reads Cancel after the tick and
    // catches up only when it is shown.
    Localize(hidden, "Cancel").Self().Hide();
    Localize(plain);
    EXPECT_EQ(shown.GetText(), "Save");

    Settings::Override("language", std::string("Persian"));
    LocalizationManager::LoadLanguage();
    LocalizationManager::ChangeLanguage();
    Simulation::Tick();
    EXPECT_EQ(shown.GetText(), "ذخیره");
    EXPECT_EQ(plain.GetText(), "authored");
    EXPECT_EQ(hidden.GetText(), "Cancel");
    hidden.Self().Show();
    EXPECT_EQ(hidden.GetText(), "لغو");

    // An id without an entry clears the text instead of leaving the previous words in place.
    localized.ChangeID("No such entry");
    EXPECT_EQ(shown.GetText(), "");
}

TEST(LocalizedPicture, TakesItsSpriteColourAndCaptionFromItsEntry) {
    TestRuntime runtime;
    Object& root = runtime.Spawn([](Object& object) { AddScreenCanvas(object); });
    Image& image = AddImage(root, "image", Place::Sized(10, 10));
    Text& caption = AddText(image, "caption", Place::Fill(), "", {});
    auto& picture = image.Self().Add<LocalizationImageComponent>(ImageIDs::MusicActive);
    picture.caption = Localize(caption);
    const Color whenOn = image.color;
    // Changing the id must replace the whole look: the icon, the colour and the caption. The width
    // also grows past the 10 units the image was made with.
    picture.ChangeID(ImageIDs::SfxDeactive);
    EXPECT_EQ(image.sprite.Key(), "sound");
    EXPECT_NE(image.color, whenOn);
    EXPECT_GT(image.Rect().Size().x, 10);
    EXPECT_EQ(caption.GetText(), "Off");
}

} // namespace
} // namespace Quillmont
