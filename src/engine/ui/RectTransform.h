#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "engine/ui/Place.h"

namespace Engine {

/// Whether the children of a rectangle swap sides in a right-to-left language.
enum class Mirroring { Inherit, WithLanguage, Never };

/// Gives an object a rectangle that follows its parent's. The object's position is the pivot, and may be written too;
/// its scale and rotation apply as everywhere.
class RectTransform final : public Component {
public:
    Place GetPlace() const;
    RectTransform& SetPlace(const Place& place);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return _area.Size(); }
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in the object's own space.
    const Area& LocalArea() const { return _area; }

    RectTransform& SetMirroring(Mirroring mirroring);
    /// Whether its content runs from right to left just now.
    bool Mirrored() const { return _mirrorsContent; }

    /// Catches up with the parent, the screen and the language. The engine calls this.
    void Arrange();

    bool ignoredByLayout = false; ///< A layout group on the parent leaves it alone.

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRearranged() override;
    void Apply(Vec2 anchoredPosition);
    void InvalidateParentGroup();
    Vec2 Flip() const { return {_flipped ? -1 : 1, 1}; }

    Place _place; ///< Its position is not kept up: the object's is the true one.
    Area _area;
    Vec2 _anchorPoint{}; ///< In the parent's space.
    Ref<Object> _lastParent;
    Mirroring _mirroring = Mirroring::Inherit;
    bool _flipped = false;
    bool _mirrorsContent = false;
};

/// Lets the builders take an object, or any component on it, as the parent.
class UiParent {
public:
    UiParent(Object& object) : _object(object) {}
    UiParent(const Component& component) : _object(component.Self()) {}
    template <class T>
    UiParent(const Ref<T>& ref) : UiParent(*ref) {}

    Object& operator*() const { return _object; }
    Object* operator->() const { return &_object; }

private:
    Object& _object;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    RectTransform& Rect() const;

private:
    mutable Ref<RectTransform> _rect;
};

/// A child that draws nothing, to hold others.
RectTransform& AddRect(UiParent parent, std::string name, const Place& place = Place::Fill());

} // namespace Engine
