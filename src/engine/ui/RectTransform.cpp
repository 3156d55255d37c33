/*
 * Places a rectangle from its parent's area and its own anchors, pivot and size, then hands the
 * result down the tree. SetPlace, SetSize and SetMirroring all end in Apply, which arranges the
 * rectangles below as its last step. When the area changes, the layout groups on the object and on
 * its parent are invalidated.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Objects without a rectangle are passed through, so rectangles further down still follow the
// nearest one above them.
void ArrangeChildren(const Object& parent) {
    for (Object* child : parent.Children()) {
        if (const auto rect = child->Find<RectTransform>()) {
            rect->Arrange();
        } else {
            ArrangeChildren(*child);
        }
    }
}

void InvalidateGroupOn(Ref<Object> object) {
    if (const auto group = object ? object->Find<LayoutGroup>() : nullptr) group->Invalidate();
}

} // namespace

Place RectTransform::GetPlace() const {
    Place place = _place;
    place.position = AnchoredPosition();
    return place;
}

RectTransform& RectTransform::SetPlace(const Place& place) {
    _place = place;
    Apply(place.position);
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
    return (Vec2(Self().LocalPosition()) - _anchorPoint) * Flip();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local{_anchorPoint + position * Flip(), Self().LocalPosition().z};
    if (local != Self().LocalPosition()) Self().SetLocalPosition(local);
}

void RectTransform::SetSize(Vec2 size) {
    // The stored size is added to the span between the anchors, so only the difference goes in.
    // With a span of 400 and a stored -20 the width is 380; asking for 300 stores -100.
    _place.size += size - Size();
    Arrange();
}

RectTransform& RectTransform::SetMirroring(Mirroring mirroring) {
    _mirroring = mirroring;
    Arrange();
    return *this;
}

void RectTransform::Arrange() {
    // Read with the old anchor point and flip, before Apply replaces them, so the distance to the
    // anchor survives a change of the parent.
    Apply(AnchoredPosition());
}

void RectTransform::Apply(Vec2 anchoredPosition) {
    const auto parent = Self().Parent() ? Self().Parent()->FindInParents<RectTransform>() : nullptr;
    const auto canvas = parent ? nullptr : Self().Find<Canvas>();
    const Area outer = parent ? parent->_area : canvas && !canvas->InWorld() ? UiSystem::ScreenArea() : Area{};
    _flipped = parent && parent->_mirrorsContent;
    const auto mirror = [this](Vec2 share) { return _flipped ? Vec2{1 - share.x, share.y} : share; };

    _anchorPoint = outer.At(mirror(glm::mix(_place.anchorMin, _place.anchorMax, _place.pivot)));
    SetAnchoredPosition(anchoredPosition);

    const Vec2 size = (_place.anchorMax - _place.anchorMin) * outer.Size() + _place.size;
    // A width of 100 with a pivot of 0.25 spans -25 to 75, or -75 to 25 when flipped.
    const Area area{-mirror(_place.pivot) * size, (1.0f - mirror(_place.pivot)) * size};
    const bool mirrors =
        _mirroring == Mirroring::Inherit ? _flipped : _mirroring == Mirroring::WithLanguage && UiSystem::RightToLeft();
    if (area != _area) {
        InvalidateGroupOn(Self());
        InvalidateParentGroup();
    }
    // The children read both from here while they arrange, so these must be stored first.
    _area = area;
    _mirrorsContent = mirrors;
    ArrangeChildren(Self());
}

void RectTransform::OnEnabled() {
    _lastParent = Self().Parent();
    InvalidateParentGroup();
}

void RectTransform::OnDisabled() {
    InvalidateParentGroup();
}

void RectTransform::OnRearranged() {
    // The group that lost the child and the one that gained it both have to arrange anew.
    InvalidateGroupOn(std::exchange(_lastParent, Self().Parent()));
    InvalidateParentGroup();
    // The move has already decided where the object is; only the anchors are new.
    const Vec3 position = Self().LocalPosition();
    Arrange();
    Self().SetLocalPosition(position);
}

void RectTransform::InvalidateParentGroup() {
    InvalidateGroupOn(Self().Parent());
}

RectTransform& UiComponent::Rect() const {
    if (!_rect) _rect = Self().Get<RectTransform>();
    return *_rect;
}

RectTransform& AddRect(UiParent parent, std::string name, const Place& place) {
    return parent->AddChild(std::move(name)).Add<RectTransform>().SetPlace(place);
}

} // namespace Engine
