#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Engine {

/// A number that is chosen by dragging along the rectangle. Every change is announced, whoever made it.
class Slider final : public Control {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    Notification<float> onChanged;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<RectTransform> handle; ///< Its anchors move across its parent.

private:
    Grip GetGrip() const override { return Grip::Drag; }
    void OnEnabled() override { ShowValue(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

} // namespace Engine
