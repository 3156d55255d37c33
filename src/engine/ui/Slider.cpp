/*
 * Keeps a number within a range, sets it from drags along the rectangle and shows it through an
 * optional fill and handle.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    // Clamping comes last, so the range wins over rounding.
    const float before = std::exchange(_value, std::clamp(wholeNumbers ? std::round(value) : value, _min, _max));
    ShowValue();
    if (_value != before) onChanged(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnDrag(Vec2 point) {
    // Half a handle comes off each end: with 200 and 20, the track is 180 long.
    const Area track = Rect().LocalArea().Grown(handle ? -handle->Size().x / 2 : 0);
    const float share = (point.x - track.min.x) / track.Size().x;
    SetValue(Lerp(_min, _max, Rect().Mirrored() ? 1 - share : share));
}

void Slider::ShowValue() {
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (fill) fill->SetFill(share);
    if (!handle) return;
    Place place = handle->GetPlace();
    place.anchorMin.x = place.anchorMax.x = share;
    handle->SetPlace(place);
}

} // namespace Engine
