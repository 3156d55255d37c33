/*
 * Turns a UTF-8 string into positioned glyphs within a given room. Colour tags are parsed out
 * first, then the text is measured once in ems, and the size is lowered until the lines fit or the
 * smallest size is reached. What still overflows may be cut with an ellipsis; otherwise each line
 * is shaped again and placed. Indices count the characters that remain after parsing, and colours
 * and advances are both looked up by them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

constexpr float kLinePitch = 1.25f;           ///< Ems.
constexpr float kMiddleAboveBaseline = 0.35f; ///< Half a capital's height, in ems.
constexpr float kShrinkStep = 0.5f;
constexpr float kFitTolerance = 0.01f;
constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";

/// Removes a leading `<color=#RRGGBB>` or `<color=#RRGGBBAA>` from `text`.
std::optional<glm::vec4> TakeOpenTag(std::string_view& text) {
    if (!text.starts_with(kOpenTag)) return {};
    const char* digits = text.data() + kOpenTag.size();
    const char* textEnd = text.data() + text.size();
    std::uint32_t rgba = 0;
    const char* end = std::from_chars(digits, textEnd, rgba, 16).ptr;
    // Longer runs of digits fail here too, because the parse reads past them all. On failure the
    // text is untouched, and Parse keeps the bracket as an ordinary character.
    if ((end - digits != 6 && end - digits != 8) || end == textEnd || *end != '>') return {};
    // Six digits get a full alpha: FF8000 becomes FF8000FF.
    if (end - digits == 6) rgba = rgba << 8 | 0xFF;
    text = {end + 1, textEnd};
    return glm::vec4{rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF} / 255.0f;
}

// The two lists run in parallel, one colour per character; it is empty where no tag is open.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<glm::vec4>> colors;
};

constexpr char32_t kPersianZero = 0x6F0;

bool IsLatinDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsDigit(char32_t c) {
    return IsLatinDigit(c) || (c >= kPersianZero && c <= kPersianZero + 9);
}

/// Persian digits, and the Persian decimal point in a decimal: a number with a single dot between its digits. A
/// run with several dots (a version, a date) keeps its dots.
void WritePersianDigits(std::u32string& characters) {
    // Characters are replaced one for one, so the colours still line up. "3.5" has one dot and
    // gets the decimal point, "1.2.3" keeps its dots, and the full stop in "5." is not part of the
    // number.
    constexpr char32_t kDecimalPoint = 0x66B;
    for (std::size_t begin = 0; begin < characters.size();) {
        if (!IsDigit(characters[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        std::size_t dots = 0;
        std::size_t lastDot = 0;
        while (end < characters.size() && (IsDigit(characters[end]) || characters[end] == '.')) {
            if (characters[end] == '.') {
                if (end + 1 == characters.size() || !IsDigit(characters[end + 1])) break;
                ++dots;
                lastDot = end;
            }
            ++end;
        }
        for (std::size_t i = begin; i < end; ++i) {
            if (IsLatinDigit(characters[i])) characters[i] = kPersianZero + (characters[i] - '0');
        }
        if (dots == 1) characters[lastDot] = kDecimalPoint;
        begin = end;
    }
}

StyledText Parse(std::string_view text, bool colorTags) {
    StyledText styled;
    // The bottom entry stands for no tag and is never popped. A closing tag without an opening one
    // therefore stays in the text, and an unclosed colour lasts to the end.
    std::vector<std::optional<glm::vec4>> open{std::nullopt};
    while (!text.empty()) {
        if (const auto color = colorTags ? TakeOpenTag(text) : std::nullopt) {
            open.push_back(color);
        } else if (open.size() > 1 && text.starts_with(kCloseTag)) {
            open.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else {
            styled.characters += TakeUtf8Character(text).value;
            styled.colors.push_back(open.back());
        }
    }
    return styled;
}

bool IsArabicLetter(char32_t c) {
    // Digits and their separators are left out, so a number alone does not turn a paragraph round.
    const bool digit = (c >= 0x660 && c <= 0x66C) || (c >= 0x6F0 && c <= 0x6F9);
    return (c >= 0x621 && c <= 0x6FF && !digit) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool RunsRightToLeft(std::u32string_view paragraph, bool preferred) {
    const auto arabic = std::ranges::find_if(paragraph, IsArabicLetter);
    // Without the preference, the first letter of either script decides: Latin before Arabic reads
    // left to right. With it, one Arabic letter anywhere is enough.
    return arabic != paragraph.end() && (preferred || std::none_of(paragraph.begin(), arabic, IsLatinLetter));
}

/// A run of characters: a paragraph, or one line of it.
struct Span {
    // `end` is exclusive, and a line takes its direction from its whole paragraph.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

struct Lines {
    std::vector<Span> spans;
    float widest = 0; ///< Ems.
    bool splitsAWord = false;

    // Three lines take 3.5 ems: one for a line itself and 1.25 for each further one. There must be
    // at least one line.
    float Height() const { return 1 + kLinePitch * static_cast<float>(spans.size() - 1); }
};

/// Measures a text once, so that trying many widths needs no more shaping.
class LineBreaker {
public:
    LineBreaker(const Fonts& fonts, std::u32string_view text, bool preferRightToLeft)
        : _text(text), _advances(text.size()) {
        // The `<=` gives an empty text, or one that ends in a newline, its empty last paragraph.
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::u32string_view paragraph = text.substr(begin, text.find('\n', begin) - begin);
            _paragraphs.push_back({begin, begin + paragraph.size(), RunsRightToLeft(paragraph, preferRightToLeft)});
            for (const ShapedGlyph& glyph : fonts.Shape(paragraph, _paragraphs.back().rightToLeft))
                _advances[begin + glyph.character] += glyph.advance;
            begin += paragraph.size() + 1;
        }
    }

    Lines Break(std::optional<float> widthInEms) const {
        Lines lines;
        for (Span rest : _paragraphs) {
            // Runs at least once, so that an empty paragraph still takes up a line.
            do {
                const Span line{rest.begin, widthInEms ? LineEnd(rest, *widthInEms) : rest.end, rest.rightToLeft};
                lines.spans.push_back(line);
                lines.widest = std::max(lines.widest, Width(line));
                lines.splitsAWord |= line.end < rest.end && _text[line.end] != ' ';
                // Spaces at a break belong to neither line. The minimum also covers finding
                // nothing but spaces up to the end of the text.
                rest.begin = std::min(_text.find_first_not_of(' ', line.end), rest.end);
            } while (rest.begin < rest.end);
        }
        return lines;
    }

private:
    float Width(Span span) const {
        float width = 0;
        for (std::size_t i = span.begin; i < span.end; ++i) width += _advances[i];
        return width;
    }

    std::size_t LineEnd(Span rest, float room) const {
        std::optional<std::size_t> lastGap;
        float width = 0;
        for (std::size_t i = rest.begin; i < rest.end; ++i) {
            // Only the first space after a word counts, so that trailing spaces do not widen the
            // line.
            if (_text[i] == ' ' && i > rest.begin && _text[i - 1] != ' ') lastGap = i;
            width += _advances[i];
            // A line keeps at least one character, or Break would never advance. One without an
            // advance never starts a line, which keeps it with what precedes it. For "ab cd" at
            // one em each and a room of 3, `c` overflows and the line ends at index 2, after "ab".
            if (width > room && i > rest.begin && _advances[i] > 0) return lastGap.value_or(i);
        }
        return rest.end;
    }

    std::u32string_view _text;
    std::vector<float> _advances;
    std::vector<Span> _paragraphs;
};

/// As much of the text as fits with an ellipsis after it.
TextLayout Shortened(const Fonts& fonts, std::string_view text, TextFrame frame) {
    // Spilling stops the trial layouts from being shortened in turn.
    frame.overflow = Overflow::Spill;
    frame.size = frame.smallestSize;
    const auto layOut = [&](std::size_t count) {
        return TextLayout(fonts, std::string(Utf8Prefix(text, count)) + "…", frame);
    };
    std::size_t fitting = 0;
    // Halves the gap between a count taken to fit and one that does not. If 7 of 10 fit, it tries
    // 5, 7 and 8. If none do, the ellipsis stands alone.
    for (std::size_t tooMany = DecodeUtf8(text).size(); tooMany - fitting > 1;) {
        const std::size_t count = (fitting + tooMany) / 2;
        (layOut(count).clipped ? tooMany : fitting) = count;
    }
    return layOut(fitting);
}

} // namespace

TextLayout::TextLayout(const Fonts& fonts, std::string_view text, const TextFrame& frame) {
    StyledText styled = Parse(text, frame.colorTags);
    if (frame.persianDigits) WritePersianDigits(styled.characters);
    const std::u32string_view characters = styled.characters;
    const LineBreaker breaker{fonts, characters, frame.preferRightToLeft};

    Lines lines;
    // Each pass breaks the lines anew, since a smaller size gives more ems to the same room. A
    // split word also asks for a smaller size, but does not count as clipped.
    for (size = frame.size;; size = std::max(size - kShrinkStep, frame.smallestSize)) {
        lines = breaker.Break(frame.wrap ? std::optional{frame.room.x / size} : std::nullopt);
        extent = glm::vec2{lines.widest, lines.Height()} * size;
        clipped =
            !characters.empty() && (extent.x > frame.room.x + kFitTolerance || extent.y > frame.room.y + kFitTolerance);
        if ((!clipped && !lines.splitsAWord) || size <= frame.smallestSize) break;
    }
    if (clipped && frame.overflow == Overflow::Ellipsis) {
        *this = Shortened(fonts, text, frame);
        return;
    }
    lineCount = static_cast<int>(lines.spans.size());
    characterCount = characters.size();

    // The middle of the first line, measured up from the bottom. Two lines of size 20 are 45 high;
    // centred in 100 they have their middles at 62.5 and 37.5.
    float middle = (frame.room.y - extent.y) * frame.alignment.y + extent.y - size / 2;
    for (const Span& line : lines.spans) {
        const auto shaped = fonts.Shape(characters.substr(line.begin, line.end - line.begin), line.rightToLeft);
        float width = 0;
        for (const ShapedGlyph& glyph : shaped) width += glyph.advance * size;
        const bool showsEnd = frame.overflow == Overflow::ShowEnd && width > frame.room.x;
        // Pushes the start out of the room instead of the end: 130 wide in 100 starts at -30 when
        // reading left to right.
        const float along = showsEnd ? float(!line.rightToLeft) : frame.alignment.x;
        glm::vec2 pen{(frame.room.x - width) * along, middle - kMiddleAboveBaseline * size};
        // Overwritten by each line, so it ends up after the last one, on the left if that reads
        // right to left.
        caret = {line.rightToLeft ? pen.x : pen.x + width, middle};
        for (const ShapedGlyph& glyph : shaped) {
            // Shaping counts from the start of the line, the colours from the start of the text.
            const std::size_t character = line.begin + glyph.character;
            glyphs.push_back({glyph.id, pen + glyph.offset * size, character, styled.colors[character]});
            pen.x += glyph.advance * size;
        }
        middle -= kLinePitch * size;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    return Parse(text, false).characters;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    // Whole characters are taken, so none is cut in half; a count beyond the end gives the whole
    // text. The result points into the caller's text.
    for (; count > 0 && !rest.empty(); --count) TakeUtf8Character(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace Engine
