#pragma once

#include "packages/scroll_snap/Fades.h"

namespace Engine {
class ScrollView;
}

namespace Corvex {

/// An item of a `ListUI`, with the fades that make it look active.
class ListItemUI final : public Component {
public:
    /// With a rectangle, its size times the sum of the squares of the scale.
    Vec2 Size() const;
    void Init(std::string text);
    void Adapt(float lerpValue);

    std::string data;
    Ref<Text> _text;
    std::vector<Ref<MeshRenderer>> renderers;
    TransformFadeSO fadeSO;
    ImageFadeSO imagefadeSO;
    TextFadeSO textfadeSO;
    MeshFadeSO meshfadeSO;
    Vec2 _size{}; ///< For an item with no rectangle.
    float sizeMultiplier = 1;
};

/// Fades each item out as it moves away from a centre.
class ListUI final : public Component {
public:
    /// Labels the items with their indices.
    void Init(bool isHorizontal);
    /// Absent outside the list.
    Ref<ListItemUI> GetItem(int index) const;
    const std::vector<Ref<ListItemUI>>& GetAllItems() const { return itemsList; }

    Ref<Object> _center;
    std::vector<Ref<ListItemUI>> itemsList;
    float scaleFactor = 2; ///< The higher, the sooner items fade.
    bool horizontal = false;

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    Vec2 itemSize{};
};

/// Trails softly after the content of a scroll view.
class FollowScrollRect final : public Component {
public:
    void Move();

    Ref<ScrollView> scroll;
    float speed = 10; ///< The share of the gap that it closes in a second.

private:
    void OnCreated() override { target = Vec2(Self().Position()); }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec2 target{};
};

} // namespace Corvex
