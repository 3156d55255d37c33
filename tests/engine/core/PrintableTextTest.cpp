/*
 * Checks the filter that strips control characters, direction marks and malformed UTF-8 from text,
 * and its limit on length.
 */
#include "engine/core/PrintableText.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PrintableText, KeepsEveryLetterAndLeavesOutWhatHidesOrReordersText) {
    // The last four are a character cut short, one written with too many bytes, half a surrogate
    // pair, and a code point above U+10FFFF.
    const struct {
        std::string text, kept;
    } cases[]{
        {"Inkwell & Co.", "Inkwell & Co."},
        {"شرکت کاغذ", "شرکت کاغذ"},
        {"می\u200Cخواهم 🦊\u200D📚", "می\u200Cخواهم 🦊\u200D📚"}, // Joiners shape the letters.
        {"tab\tnew\nline\r", "tabnewline"},
        {"del\x7F c1\xC2\x85 sep\u2028 para\u2029", "del c1 sep para"},
        {"abc\u202Egpj.exe", "abcgpj.exe"},
        {"\u2066\u2067\u2068\u2069\u200E\u200F\u061C\u202A\u202B\u202C\u202D", ""},
        {"raw\xFF\xFE bytes", "raw bytes"},
        {"cut\xE2\x82", "cut"},
        {"overlong\xC0\xAF", "overlong"},
        {"surrogate\xED\xA0\x80", "surrogate"},
        {"beyond\xF4\x90\x80\x80", "beyond"},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PrintableText(text), kept);
        // Text counts as printable exactly when the filter would leave it unchanged.
        EXPECT_EQ(IsPrintableText(text), text == kept);
    }
}

TEST(PrintableText, CutsAtWholeCharacters) {
    // The limit counts what is kept, in characters and not in bytes: the removed mark uses up none
    // of the 4, and the fox counts as one. A limit of 0 means no limit.
    EXPECT_EQ(PrintableText("\u202Eشرکت کاغذ", 4), "شرکت");
    EXPECT_EQ(PrintableText("ab🦊cd", 3), "ab🦊");
    EXPECT_EQ(PrintableText("abc", 0), "abc");
}

} // namespace
} // namespace Engine
