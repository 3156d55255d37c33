/*
 * Reads the colours, shapes, text styles and tone shades of the theme in the constructor and
 * derives toned styles from them on request. The public constructor loads the file and passes it
 * to the private one, which fills the fields. The methods that take a tone return new values, so
 * the stored styles stay as they were read.
 */
#include "content/windows/Theme.h"

#include "engine/core/Data.h"

namespace Quillmont {
namespace {

// The keys follow the order of the Tone enum, because the same index is used for both: Tone::Red
// is 2 and so is "red". Swapping two keys would swap their colours without any error.
constexpr std::array kToneKeys{"green", "blue", "red", "yellow", "orange", "violet", "teal", "grey"};
constexpr float kTileEdge = 4;
constexpr float kBarEdge = 3;

// Only the radius is read without a fallback. A shape that leaves out its edge or outline gets a
// transparent one of size 0.
ShapeStyle ReadShape(const Data& data) {
    return {.face = data.Get("face", Color{}),
            .radius = data.Get<float>("radius"),
            .edge = data.Get("edge", kTransparent),
            .edgeHeight = data.Get("edgeHeight", 0.0f),
            .outline = data.Get("outline", kTransparent),
            .outlineWidth = data.Get("outlineWidth", 0.0f),
            .shine = data.Get("shine", 0.0f)};
}

// Size and colour have no fallback, so each text style has to give both.
TextStyle ReadText(const Data& data) {
    return {.size = data.Get<float>("size"),
            .color = data.Get<Color>("color"),
            .outline = data.Get("outline", kTransparent),
            .outlineWidth = data.Get("outlineWidth", 0.0f),
            .wraps = data.Get("wraps", false)};
}

} // namespace

Theme::Theme() : Theme(Data::Load("theme.json")) {}

Theme::Theme(const Data& data) : _button(ReadShape(data["button"])) {
    const Data colors = data["colors"];
    ink = colors.Get<Color>("ink");
    softInk = colors.Get<Color>("softInk");
    dimmer = colors.Get<Color>("dimmer");
    warning = colors.Get<Color>("warning");

    const Data shapes = data["shapes"];
    panel = ReadShape(shapes["panel"]);
    row = ReadShape(shapes["row"]);
    well = ReadShape(shapes["well"]);
    counter = ReadShape(shapes["counter"]);
    window = ReadShape(shapes["window"]);
    windowEdge = ReadShape(shapes["windowEdge"]);
    shadow = ReadShape(shapes["shadow"]);
    ribbon = ReadShape(shapes["ribbon"]);
    stage = ReadShape(shapes["stage"]);
    stageFloor = ReadShape(shapes["stageFloor"]);
    track = ReadShape(shapes["track"]);
    badge = ReadShape(shapes["badge"]);
    knob = ReadShape(shapes["knob"]);
    field = ReadShape(shapes["field"]);
    stickRing = ReadShape(shapes["stickRing"]);
    stickKnob = ReadShape(shapes["stickKnob"]);

    const Data texts = data["texts"];
    heading = ReadText(texts["heading"]);
    name = ReadText(texts["name"]);
    body = ReadText(texts["body"]);
    note = ReadText(texts["note"]);
    title = ReadText(texts["title"]);
    price = ReadText(texts["price"]);
    amount = ReadText(texts["amount"]);
    tag = ReadText(texts["tag"]);

    for (size_t i = 0; i < _tones.size(); ++i) {
        // The bounds check of at() throws if the tones outnumber the keys.
        const Data tone = data["tones"][kToneKeys.at(i)];
        // The shades are filled by position, so this order must match the declaration of Shades.
        _tones[i] = {tone.Get<Color>("face"), tone.Get<Color>("edge"), tone.Get<Color>("deep"),
                     tone.Get<Color>("soft")};
    }
}

// Works on a copy of the base button, so radius, edge height, outline and shine stay the same for
// all tones.
ShapeStyle Theme::ButtonShape(Tone tone) const {
    ShapeStyle shape = _button;
    shape.face = Of(tone).face;
    shape.edge = Of(tone).edge;
    return shape;
}

// Takes only the radius from the button; its outline and shine are not carried over.
ShapeStyle Theme::TileShape(Tone tone) const {
    return {.face = Of(tone).soft, .radius = _button.radius, .edge = Of(tone).edge, .edgeHeight = kTileEdge};
}

ShapeStyle Theme::BarShape(Tone tone) const {
    return {.face = Of(tone).face, .radius = ShapeStyle::kRound, .edge = Of(tone).edge, .edgeHeight = kBarEdge};
}

TextStyle Theme::LabelOn(Tone tone) const {
    // The deep shade outlines the price style, so the label stands out on the face of the same
    // tone.
    return price.Outlined(Of(tone).deep);
}

} // namespace Quillmont
