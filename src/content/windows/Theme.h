#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Quillmont.h"

namespace Engine {
class Data;
}

namespace Quillmont {

/// The accent of a button, tile or bar. Green buys, blue shows an advert, red closes or refuses.
enum class Tone { Green, Blue, Red, Yellow, Orange, Violet, Teal, Grey };

/// The colours, shapes and text styles of assets/theme.json.
class Theme {
public:
    Theme();
    static const Theme& Get() { return Runtime::Get<Theme>(); }

    ShapeStyle ButtonShape(Tone tone) const;
    ShapeStyle TileShape(Tone tone) const;
    ShapeStyle BarShape(Tone tone) const;
    /// The price style, outlined to sit on that tone.
    TextStyle LabelOn(Tone tone) const;

    Color ink, softInk, dimmer, warning;

    ShapeStyle panel;   ///< Cream with an ink outline, for what floats over the game.
    ShapeStyle row;     ///< White, inside a window.
    ShapeStyle well;    ///< A darker area inside a window.
    ShapeStyle counter; ///< The dark bar behind a balance.
    ShapeStyle window, windowEdge, shadow, ribbon, stage, stageFloor, track, badge, knob, field, stickRing, stickKnob;

    TextStyle heading, name, body, note; ///< Ink, from large to small; only the body wraps.
    TextStyle title, price, amount;      ///< White with an outline, from large to small.
    TextStyle tag;                       ///< Small and white, for dark grounds.

private:
    struct Shades {
        Color face, edge, deep, soft;
    };

    explicit Theme(const Data& data);
    const Shades& Of(Tone tone) const { return _tones[size_t(tone)]; }

    ShapeStyle _button;
    std::array<Shades, size_t(Tone::Grey) + 1> _tones;
};

} // namespace Quillmont
