#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

inline constexpr Color kTransparent{0, 0, 0, 0};

/// A rounded rectangle that stays crisp at any size. All of it lies inside its rectangle.
struct ShapeStyle {
    enum class Pattern { Plain, DashedOutline, Rays /**< In the colours of face and edge. */ };
    static constexpr float kRound = 10000; ///< As a radius: a pill or a disc.

    Color face;
    float radius = 0;
    Color edge = kTransparent; ///< The band along the bottom.
    float edgeHeight = 0;
    Color outline = kTransparent;
    float outlineWidth = 0;
    float shine = 0; ///< The height of a lighter band along the top.
    Pattern pattern = Pattern::Plain;
};

/// How an image shows less than all of itself.
enum class FillMethod {
    Horizontal, ///< Cut off, from where reading starts.
    Vertical,   ///< Cut off, from the bottom.
    Stretch,    ///< Like horizontal, but narrowed: a rounded shape keeps both its ends.
    Clockwise,  ///< From the top.
    Anticlockwise,
};

/// Draws its sprite, or its shape while it has none.
class Image final : public Graphic {
public:
    float Fill() const { return _fill; }
    void SetFill(float share) { _fill = Clamp01(share); }
    /// Sizes the rectangle as the sprite is.
    void SetNativeSize();

    void Paint(UiPainter& painter) const override;

    Sprite sprite;
    ShapeStyle shape; ///< Its radius also rounds a sprite.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool keepsAspect = true; ///< The sprite is fitted into the rectangle, not stretched over it.
    bool mirrors = false;    ///< The sprite is flipped in a mirrored layout.
    float sliceBorder = 0;   ///< Above 0, this much of each side of the sprite is not stretched.

private:
    Area Bounds() const;
    void PaintSlices(UiPainter& painter, const Area& area, const Area& shown) const;

    float _fill = 1;
};

/// With no sprite it draws nothing until it is given one.
Image& AddImage(UiParent parent, std::string name, const Place& place, Sprite sprite = {});
Image& AddShape(UiParent parent, std::string name, const Place& place, const ShapeStyle& style);

} // namespace Engine
