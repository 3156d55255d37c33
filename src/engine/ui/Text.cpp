/*
 * Holds a string and its style, and lays them out on demand for the rectangle's current size.
 * Layout caches its result by frame, so moving or recolouring the text costs no new layout.
 * Painting and width fitting both go through that cache.
 */
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kCaretBlinkSeconds = 1;

} // namespace

void Text::SetText(std::string text) {
    shownCharacters.reset();
    if (text == _text) return;
    _text = std::move(text);
    // The frame does not contain the text, so the cache would not notice this change.
    _laidOutFor.reset();
    FitWidth();
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    color = style.color;
    FitWidth();
}

void Text::FitWidth() {
    if (!_style.fitsWidth) return;
    const Vec2 size = Rect().Size();
    if (!_widest) _widest = size.x;
    // Widens to the first width before measuring; otherwise a short text would leave too little
    // room for a longer one after it.
    Rect().SetSize({*_widest, size.y});
    Rect().SetSize({std::min(std::ceil(Layout().extent.x), *_widest), size.y});
}

const TextLayout& Text::Layout() const {
    // Start, Center and End become 0, 0.5 and 1, and mirroring swaps the outer two.
    const float along = float(_style.align) / 2;
    const TextFrame frame{.room = Rect().Size(),
                          .size = _style.size,
                          .smallestSize = std::min(_style.smallestSize, _style.size),
                          .wrap = _style.wraps,
                          .overflow = _style.overflow,
                          .colorTags = _style.colorTags,
                          .preferRightToLeft = UiSystem::RightToLeft() && _style.colorTags,
                          .persianDigits = UiSystem::RightToLeft() && _style.colorTags,
                          .alignment = {Rect().Mirrored() ? 1 - along : along, float(_style.verticalAlign) / 2}};
    if (frame != _laidOutFor) {
        _layout = TextLayout(Runtime::Get<Fonts>(), _text, frame);
        _laidOutFor = frame;
    }
    return _layout;
}

void Text::Paint(UiPainter& painter) const {
    const TextLayout& layout = Layout();
    const Vec2 corner = Rect().LocalArea().min;
    painter.DrawText(*this);
    // Visible in the first half of each second.
    if (showsCaret && std::fmod(Time::RealNow(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) {
        const Vec2 half{kCaretWidth / 2, layout.size / 2};
        const Area caret{corner + layout.caret - half, corner + layout.caret + half};
        painter.DrawShape({caret, caret}, {}, color);
    }
}

Text& AddText(UiParent parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    auto& label = AddRect(parent, std::move(name), place).Self().Add<Text>();
    label.blocksPointer = false;
    label.SetText(std::move(text));
    label.SetStyle(style);
    return label;
}

} // namespace Engine
