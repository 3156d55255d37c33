// Plain carriers and stations, for trying stacks and zones outside any office.
#pragma once

#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/ItemPools.h"

namespace Quillmont {

/// Hands over its top item whenever it is asked, trusting the zone to have tested the target.
template <class Item, class Stack>
struct PlainCarrier final : Component, ITransporter<Item, Stack> {
    Stack& HolderOf(Kind<Stack>) override { return *stack; }
    void Transport(Stack& target) override {
        if (!stack->IsEmpty() && (!testsTarget || target.Accepts())) target.Push(*stack->Pop());
    }

    Ref<Stack> stack;
    bool testsTarget = false;
};

inline void ProvideItemsOutsideAnOffice() {
    ProvideItems(CurrentOffice(), Simulation::GetModel<Office1Model>());
}

/// A carrier with `count` items made by `build`, and a body that sets off zones if it `walks`.
template <class Item, class Stack>
PlainCarrier<Item, Stack>& SpawnCarrier(const Vec3& position, bool walks, int capacity, int count,
                                        const std::function<void(Object&)>& build) {
    Object& root = Scenes::Root().AddChild("carrier", position);
    if (walks) AddWalkerBody(root);
    auto& carrier = root.Add<PlainCarrier<Item, Stack>>();
    carrier.stack = AddStack<Stack>(root, "stack", kUp, "plain_column", capacity);
    for (int i = 0; i < count; ++i) carrier.stack->Push(Instantiate({"item", build}).template Get<Item>());
    return carrier;
}

} // namespace Quillmont
