#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

/// Start is the left, or the right in a mirrored layout.
enum class TextAlign { Start, Center, End };
enum class VerticalAlign { Bottom, Middle, Top };

struct TextStyle {
    float size = 20;
    Color color;
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0; ///< At most a fifth of the size shows.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = false;
    Overflow overflow = Overflow::Spill;
    float smallestSize = 16; ///< How far it shrinks to fit.
    bool colorTags = true;   ///< `<color=#RRGGBB>…</color>`; switch off for what the player typed.
    bool fitsWidth = false;  ///< The rectangle narrows to the text, for use in a row. Its first width is the most.

    TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
    TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    TextStyle Outlined(Color newOutline) const { return With(&TextStyle::outline, newOutline); }
    TextStyle Aligned(TextAlign newAlign) const { return With(&TextStyle::align, newAlign); }
    TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    TextStyle Overflowing(Overflow how) const { return With(&TextStyle::overflow, how); }
    /// For what the player typed: no tags, and its first letter decides which way it reads.
    TextStyle Literal() const { return With(&TextStyle::colorTags, false); }
    TextStyle Fitted() const { return With(&TextStyle::fitsWidth, true); }

private:
    template <class T>
    TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A text in any of the game's scripts, given in the order in which it is typed. It is shaped only when it is looked
/// at.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    /// Also shows all of it again.
    void SetText(std::string text);

    /// The colour in use is `color`.
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    const TextLayout& Layout() const;
    /// Whether it overflows its rectangle even at its smallest size.
    bool Clipped() const { return Layout().clipped; }

    void Paint(UiPainter& painter) const override;

    std::optional<size_t> shownCharacters; ///< For typing it out: the rest keeps its room.
    bool showsCaret = false;

private:
    void FitWidth();

    std::string _text;
    TextStyle _style;
    std::optional<float> _widest;
    mutable TextLayout _layout;
    mutable std::optional<TextFrame> _laidOutFor;
};

Text& AddText(UiParent parent, std::string name, const Place& place, std::string text, const TextStyle& style);

} // namespace Engine
