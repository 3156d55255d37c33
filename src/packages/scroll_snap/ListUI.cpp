/*
 * Fades list items by their distance from a centre, and lets an object trail a scroll view's
 * content. Each late update turns an item's distance along the list's axis into a blend value,
 * which the item hands to its fades. The follower's target is refreshed by scrolling and
 * approached every frame.
 */
#include "packages/scroll_snap/ListUI.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"

namespace Corvex {
namespace {

constexpr float kLayoutSettleSeconds = 0.2f;

} // namespace

Vec2 ListItemUI::Size() const {
    const Ref<RectTransform> rect = Self().Find<RectTransform>();
    const Vec3& scale = Self().LocalScale();
    return (rect ? rect->GetPlace().size * glm::dot(scale, scale) : _size) * sizeMultiplier;
}

void ListItemUI::Init(std::string text) {
    data = std::move(text);
    if (_text) _text->SetText(data);
}

void ListItemUI::Adapt(float lerpValue) {
    fadeSO.LerpFade(Self(), lerpValue);
    imagefadeSO.LerpFade(Self().Find<Image>(), lerpValue);
    textfadeSO.LerpFade(_text, lerpValue);
    for (const Ref<MeshRenderer>& renderer : renderers) meshfadeSO.LerpFade(renderer, lerpValue);
}

void ListUI::OnCreated() {
    if (!itemsList.empty()) itemSize = itemsList.front()->Size();
}

void ListUI::Init(bool isHorizontal) {
    horizontal = isHorizontal;
    for (size_t i = 0; i < itemsList.size(); ++i) itemsList[i]->Init(std::to_string(i));
}

Ref<ListItemUI> ListUI::GetItem(int index) const {
    // A negative index becomes a huge unsigned one, so a single comparison rejects both ends.
    return size_t(index) < itemsList.size() ? itemsList[size_t(index)] : nullptr;
}

void ListUI::OnLateUpdate() {
    const int axis = horizontal ? 0 : 1;
    for (const Ref<ListItemUI>& item : itemsList) {
        const float distance = std::abs(_center->Position()[axis] - item->Self().Position()[axis]) * scaleFactor;
        // With a size of 100 and a factor of 2, an item 200 away gets 100 / 400 = 0.25. At the
        // centre the division by zero is avoided.
        item->Adapt(distance > 0 ? itemSize[axis] / distance : 1);
    }
}

void FollowScrollRect::OnEnabled() {
    WhileEnabled(scroll->onScrolled, &FollowScrollRect::Move);
}

void FollowScrollRect::OnFirstFrame() {
    After(kLayoutSettleSeconds, [this] { Move(); });
}

void FollowScrollRect::Move() {
    target = Vec2(scroll->content->Self().Position());
}

void FollowScrollRect::OnUpdate() {
    // The clamp keeps a long frame from overshooting: 0.15 s at speed 10 gives 1.5, cut to 1.
    Self().SetPosition(Lerp(Self().Position(), Vec3(target, 0), Clamp01(Time::Delta() * speed)));
}

} // namespace Corvex
