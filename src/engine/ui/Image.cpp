/*
 * Draws a sprite or a shape, whole or partly filled. Paint starts from the area that Bounds fits,
 * then trims what is shown, narrows the area or sets a turn, and hands the result to the painter
 * as a shape, a picture or nine slices.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"

namespace Engine {

void Image::SetNativeSize() {
    if (sprite) Rect().SetSize(sprite.Size());
}

Area Image::Bounds() const {
    const Area& area = Rect().LocalArea();
    if (!sprite || !keepsAspect || sliceBorder > 0) return area;
    // A 50 by 50 sprite in a 200 by 100 rectangle fits 4 and 2 times; the smaller wins and gives
    // 100 by 100 in the middle.
    const Vec2 fit = area.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(fit.x, fit.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void Image::Paint(UiPainter& painter) const {
    if (_fill <= 0) return;
    const bool mirrored = Rect().Mirrored();
    Cutout cutout{.area = Bounds()};
    Area& area = cutout.area;
    Area& shown = cutout.shown = area.Grown(1);
    const float missingWidth = (1 - _fill) * area.Size().x;
    // A full image takes the clockwise case with a turn of 1, whatever its method, so nothing is
    // trimmed.
    switch (_fill < 1 ? fillMethod : FillMethod::Clockwise) {
        case FillMethod::Horizontal:
            mirrored ? shown.min.x = area.min.x + missingWidth : shown.max.x = area.max.x - missingWidth;
            break;
        case FillMethod::Vertical: shown.max.y = area.At({0, _fill}).y; break;
        case FillMethod::Stretch: {
            // The round ends are spared: 200 by 40 with radius 20 at 0.25 loses 0.75 * 160 = 120
            // and stays 80 wide.
            const float narrowing = (1 - _fill) * (area.Size().x - std::min(2 * shape.radius, area.Size().y));
            mirrored ? area.min.x += narrowing : area.max.x -= narrowing;
            break;
        }
        case FillMethod::Clockwise: cutout.turn = _fill; break;
        case FillMethod::Anticlockwise: cutout.turn = -_fill; break;
    }

    if (!sprite) return painter.DrawShape(cutout, shape, color);
    if (sliceBorder > 0) return PaintSlices(painter, area, shown);
    const Area uv = mirrors && mirrored ? Area{{1, 1}, {0, 0}} : UiPainter::kWholePicture;
    painter.DrawPicture(cutout, sprite.GetTexture(), uv, shape.radius, color);
}

void Image::PaintSlices(UiPainter& painter, const Area& area, const Area& shown) const {
    // Held to half the area, so that opposite corners cannot cross when the image is small.
    const Vec2 border = glm::min(Vec2(sliceBorder), area.Size() / 2.0f);
    const Vec2 share = sliceBorder / sprite.Size();
    const Vec2 points[]{area.min, area.min + border, area.max - border, area.max};
    // The v values fall as the points rise, because v is 1 at a picture's bottom.
    const Vec2 uv[]{{0, 1}, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* grid) {
                return Area{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            painter.DrawPicture({cell(points), shown}, sprite.GetTexture(), cell(uv), 0, color);
        }
    }
}

Image& AddImage(UiParent parent, std::string name, const Place& place, Sprite sprite) {
    Image& image = AddShape(parent, std::move(name), place, {.face = kTransparent});
    image.sprite = std::move(sprite);
    return image;
}

Image& AddShape(UiParent parent, std::string name, const Place& place, const ShapeStyle& style) {
    auto& image = AddRect(parent, std::move(name), place).Self().Add<Image>();
    image.shape = style;
    return image;
}

} // namespace Engine
