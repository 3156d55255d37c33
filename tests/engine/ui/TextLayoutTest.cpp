/*
 * Lays out short texts and checks the glyphs that come out: their order on the screen, joined
 * letters, Persian digits, wrapping, shrinking and colour tags. The tests of digits and joining
 * compare the glyph numbers of two layouts with each other, so they do not depend on how a font
 * numbers its glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The room of 1000 is wide enough to keep these short texts on one line unless a test gives a
    // frame of its own.
    TextLayout Lay(std::string_view text, TextFrame frame = {.room{1000, 100}}) { return {fonts, text, frame}; }

    /// The characters as they stand on the screen: line by line, from left to right.
    static std::u32string AsSeen(std::string_view text, const TextLayout& layout) {
        // A glyph names its character by its place among the decoded characters, not by its byte.
        const std::u32string characters = DecodeUtf8(text);
        std::u32string seen;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_NE(glyph.id.index, 0u) << "no font has character " << glyph.character;
            // One character may be drawn as several glyphs, so neighbours that are alike are taken
            // as one. A text passed in here must therefore not repeat a character side by side.
            if (seen.empty() || seen.back() != characters[glyph.character]) seen += characters[glyph.character];
        }
        return seen;
    }

    TestRuntime runtime;
    Fonts fonts;
};

TEST_F(TextLayoutTest, OrdersPersianFromTheRightButDigitsAndLatinFromTheLeft) {
    const std::u32string word = U"\u0632\u06CC\u0645"; // "میز" from its last letter to its first.
    // A text that opens with Persian runs from the right as a whole, so what follows the word
    // stands to its left. One that opens with Latin keeps its order, and only the Persian word
    // inside is turned round.
    const std::pair<std::string, std::u32string> cases[]{
        {"میز 125 VIP", U"VIP 125 " + word},       {"میز ۱۲۵", U"۱۲۵ " + word}, {"میز!", U"!" + word},
        {"Buy میز now", U"Buy " + word + U" now"}, {"میز 🎉", U"🎉 " + word},
    };
    for (const auto& [text, seen] : cases) EXPECT_EQ(AsSeen(text, Lay(text)), seen) << text;
}

TEST_F(TextLayoutTest, DrawsPersianDigitsOnlyWhenAskedAndKeepsTheText) {
    const auto ids = [](const TextLayout& layout) {
        // The face belongs to the pair because the same number means different glyphs in different
        // fonts.
        std::vector<std::pair<Typeface, std::uint32_t>> seen;
        for (const PlacedGlyph& glyph : layout.glyphs) seen.emplace_back(glyph.id.face, glyph.id.index);
        return seen;
    };
    // A single dot between digits becomes the Persian decimal sign, as in 1.24K. A dot at either
    // end of a number stays a dot, and so do the dots of 0.1.0 and 29.12.2026, which have more
    // than one.
    const std::pair<std::string, std::string> cases[]{
        {"450$", "۴۵۰$"},   {"1.24K", "۱٫۲۴K"},           {"2/20", "۲/۲۰"},           {"02:45", "۰۲:۴۵"},
        {"+25", "+۲۵"},     {"Level 3.", "Level ۳."},     {".5 and 5.", ".۵ and ۵."}, {"میز 12", "میز ۱۲"},
        {"0.1.0", "۰.۱.۰"}, {"29.12.2026", "۲۹.۱۲.۲۰۲۶"}, {"v1.2.", "v۱٫۲."},
    };
    for (const auto& [text, persian] : cases) {
        const TextLayout drawn = Lay(text, {.room{1000, 100}, .persianDigits = true});
        EXPECT_EQ(ids(drawn), ids(Lay(persian))) << text;
        // Counted in the text as it was given, so places in it stay valid whichever digits are
        // drawn.
        EXPECT_EQ(drawn.characterCount, DecodeUtf8(text).size()) << text;
        EXPECT_NE(ids(Lay(text)), ids(drawn)) << text;
    }
}

TEST_F(TextLayoutTest, JoinsPersianLettersExceptAcrossANonJoiner) {
    // Glyphs run from left to right, so the first letter of a Persian text is the last glyph.
    const auto firstLetter = [this](std::string_view text) { return Lay(text).glyphs.back().id.index; };
    EXPECT_NE(firstLetter("مم"), firstLetter("م"));
    // With the non-joiner between them, the letter takes the same shape as when it stands alone.
    EXPECT_EQ(firstLetter("م\u200Cم"), firstLetter("م"));
}

TEST_F(TextLayoutTest, WrapsPersianWithItsFirstWordOnTheTopLine) {
    const TextLayout layout = Lay("سلام سلام", {.room{60, 100}, .wrap = true});
    ASSERT_EQ(layout.lineCount, 2);
    // Heights grow upwards here: the first word, characters 0 to 3, must stand above the middle of
    // the room of 100.
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_EQ(glyph.pen.y > 50, glyph.character < 4);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndReportsWhatStillDoesNotFit) {
    const std::string text = "Bring paper to the desks";
    // The width at full size, from which the rooms below are cut.
    const float width = Lay(text).extent.x;
    // Full size is 20 and the floor is 16. A room of 0.9 of the width is met by 18; 0.7 would need
    // 14, so the text stops at 16 and is clipped. With wrapping, two lines fit at 20 in a height
    // of 50, need 18 in 40.5, and do not fit in 24 even at 16.
    const struct {
        Vec2 room;
        bool wrap;
        float size;
        int lines;
        bool clipped;
    } cases[]{
        {{width, 24}, false, 20, 1, false},          {{width * 0.9f, 24}, false, 18, 1, false},
        {{width * 0.7f, 24}, false, 16, 1, true},    {{width * 0.7f, 50}, true, 20, 2, false},
        {{width * 0.7f, 40.5f}, true, 18, 2, false}, {{width * 0.7f, 24}, true, 16, 2, true},
    };
    for (const auto& expected : cases) {
        const TextLayout layout = Lay(text, {.room = expected.room, .smallestSize = 16, .wrap = expected.wrap});
        EXPECT_EQ(std::tuple(layout.size, layout.lineCount, layout.clipped),
                  std::tuple(expected.size, expected.lines, expected.clipped));
    }
    // With no room at all each line still takes one character, so the wrapping comes to an end.
    EXPECT_EQ(Lay("abc", {.room{0, 0}, .wrap = true}).lineCount, 3);
}

TEST_F(TextLayoutTest, ColoursTaggedRunsUnlessTagsAreOffOrMalformed) {
    const std::string text = "a<color=#FF0000>b</color>c";
    const TextLayout tagged = Lay(text);
    // The tags themselves leave no glyphs behind.
    ASSERT_EQ(tagged.glyphs.size(), 3u);
    EXPECT_EQ(tagged.glyphs[1].color, Vec4(1, 0, 0, 1));
    // Glyphs outside the tag carry no colour of their own, rather than a default one.
    EXPECT_FALSE(tagged.glyphs[0].color || tagged.glyphs[2].color);

    EXPECT_EQ(Lay(text, {.colorTags = false}).characterCount, text.size());
    // A tag that is cut short, has a bad colour or closes nothing is kept as plain text. Bytes
    // that are not valid UTF-8 count as one character each, so the count equals the bytes in all
    // five.
    for (const std::string broken : {"<color=#FF0000", "<color=#F>", "</color>", "a\xD9", "\xFF\x80"}) {
        EXPECT_EQ(Lay(broken).characterCount, broken.size()) << broken;
    }
}

} // namespace
} // namespace Engine
