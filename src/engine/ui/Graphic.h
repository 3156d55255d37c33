#pragma once

#include "engine/motion/Fadeable.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class UiPainter;

/// Something that a canvas draws in its object's rectangle. An object has one at most; disabled, it is neither drawn
/// nor touched.
class Graphic : public UiComponent, public Fadeable {
public:
    void SetAlpha(float alpha) override { color.a = alpha; }
    virtual void Paint(UiPainter& painter) const = 0;

    Color color;               ///< A text's colour; it multiplies a picture or a shape.
    bool blocksPointer = true; ///< In the world, only the graphics of a control ever do.
};

} // namespace Engine
