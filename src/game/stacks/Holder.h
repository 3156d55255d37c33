// Stacks, the items that lie on them and the carriers that move items from one to another.
#pragma once

#include <algorithm>
#include <vector>

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "game/stacks/Organizer.h"

namespace Engine {
class Renderer;
}

namespace Quillmont {

class PlayerTransportCheck;

/// How an arriving item reaches its slot.
enum class AnimationType { NoAnimatiom, Jump, MoveAndStack, Moveup };
enum class HolderSpace { World, Local };

/// Something that lies on stacks.
class ITransportable : public Component {
public:
    /// Its world bounds size the item's slot. Found on the item when it is not wired.
    Engine::Renderer& Renderer();
    Vec3 Size();
    /// The scale it was made with.
    const Vec3& RestScale() const { return _restScale; }

    Ref<Engine::Renderer> _renderer;

protected:
    void OnCreated() override { _restScale = Self().LocalScale(); }

private:
    Vec3 _restScale = kOne;
};

/// Makes a carried stack sway; told when an item has landed and when one has left.
class IStackSway {
public:
    virtual ~IStackSway() = default;
    virtual void PushObject() = 0;
    virtual void PopObject() = 0;
};

/// A last-in-first-out stack of items, which tells its neighbours what comes and goes.
class Holder : public Component {
public:
    virtual int Count() const = 0;
    virtual Object& ObjectAt(int index) const = 0;
    bool IsEmpty() const { return Count() == 0; }
    /// The room left, or at least 1 when there is no limit. Unlike the test below it notifies nobody.
    int Room() const { return IsUnlimite ? 1 : capacity - Count(); }
    /// Raises `OnHolderGetFull` each time that it finds the stack full.
    bool ReachMaximumCapacity();

    /// The rule for every transfer to or from this stack: on the player, nothing moves until the gauge has filled.
    /// Starts the gauge when it answers false.
    bool PassesGauge();
    /// Whether a push would be taken now. Ask before popping an item for it.
    bool Accepts() { return !ReachMaximumCapacity() && PassesGauge(); }
    /// Resets the player's gauge; nothing on any other stack.
    void OnTransportationStopped();

    Notification<int> OnPushObjectAtIndex;
    Notification<int> OnPopObjectAtIndex; ///< Before the removal, with the top index.
    Notification<> OnHolderGetFull;
    Notification<> OnHolderGetEmpty;
    Notification<> OnEndPop;    ///< The pop that emptied it.
    Notification<> OnStartPush; ///< The push that made the count 1.
    Notification<> OnEachPush;
    Notification<> OnEndPopPlayer;
    Notification<> OnStartPushPlayer;
    Notification<> OnEndPush;    ///< A zone has emptied a carrier into it.
    Notification<> OnEndPushing; ///< A push was refused as full, or a truck's load is complete.
    Notification<> OnPust;
    Notification<> OnPop;

    int capacity = 0;
    bool IsUnlimite = false;
    bool cantPush = false; ///< A request to carriers; pushes themselves ignore it.
    HolderName holderName = HolderName::None;
    bool isPlayer = false;
    AnimationType animationType = AnimationType::Jump;
    HolderSpace holderSpace = HolderSpace::Local;
    Quat stackLocalRotation{0, 0.707f, 0, 0.707f}; ///< Of an item that has landed on the player.
    Ref<Object> firstItemPosition;                 ///< The stack's own object when absent.
    Ref<IStackSway> sway;                          ///< Only on the player.

protected:
    void OnCreated() override;

    Vec3 FirstPosition(HolderSpace space) const;
    /// Takes the item from whatever moved it so far, and leaves it where it is in the world.
    void Adopt(ITransportable& item);
    void NameTop(std::string_view prefix);
    /// Sends the top item to its slot, or with `MoveAndStack` to the first slot, and lets it land.
    void JumpOrFly(Object& item, const Vec3& slot);
    virtual void OnMoveFinished(Object& item);

private:
    Ref<PlayerTransportCheck> _playerTransportCheck;
};

/// A stack of `Item`s laid out by a `Layout`.
template <class Item, class Layout>
class ItemHolder : public Holder {
public:
    int Count() const override { return int(_items.size()); }
    Object& ObjectAt(int index) const override { return _items.at(size_t(index))->Self(); }
    /// Bottom first.
    const std::vector<Ref<Item>>& Items() const { return _items; }
    Ref<Item> At(int index) const { return index >= 0 && index < Count() ? _items[size_t(index)] : nullptr; }
    Ref<Item> Top() const { return At(Count() - 1); }

    Layout organizer;

protected:
    Vec3 SlotOf(Item& item, int index, HolderSpace space) const {
        return organizer.Get3DGridPositionAtIndex(item.Size(), FirstPosition(space), index);
    }
    Vec3 TopSlot(Item& item) const { return SlotOf(item, Count() - 1, holderSpace); }

    /// The topmost item that passes the test, or -1.
    template <class Test>
    int TopIndexWhere(Test test) const {
        int index = Count() - 1;
        while (index >= 0 && !test(*_items[size_t(index)])) --index;
        return index;
    }
    Ref<Item> TakeAt(int index) {
        const Ref<Item> item = _items.at(size_t(index));
        _items.erase(_items.begin() + index);
        return item;
    }

    std::vector<Ref<Item>> _items;
};

/// Picks one of a carrier's `HolderOf` functions, when it carries several kinds.
template <class Stack>
struct Kind {};

/// A carrier: owns a stack and can move one item from it to another. Zones decide when, the carrier whether.
template <class Item, class Stack>
class ITransporter {
public:
    virtual ~ITransporter() = default;
    virtual Stack& HolderOf(Kind<Stack>) = 0;
    /// Does nothing when nothing can move.
    virtual void Transport(Stack& newHolder) = 0;

    Stack& OwnStack() { return HolderOf(Kind<Stack>{}); }
};

/// Marks the carriers on which carried books are shown.
class IVisibleHolder {
public:
    virtual ~IVisibleHolder() = default;
};

} // namespace Quillmont
