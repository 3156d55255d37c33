#pragma once

#include "engine/scene/Component.h"
#include "game/stacks/Organizer.h"

namespace Quillmont {

class CustomerBase;

/// One line of customers at a cashier. Slot 0 is the head.
class CustomerQueue final : public Component {
public:
    void Push(CustomerBase& newcomer);
    /// Removes the head, if there is one.
    void Pop();
    void UpdateQueue() { Pop(); }

    int Count() const { return int(customer.size()); }
    bool IsMaxQueue() const { return Count() >= capacity; }
    Ref<CustomerBase> GetFirstCustomer() const { return customer.empty() ? nullptr : customer.front(); }
    /// -1 for someone who is not in this line.
    int GetCustomerIndex(const CustomerBase& wanted) const;

    Vec3 GetFirstPos() const { return firstItemPosition->Position(); }
    /// Slot `index`, counted from the head towards the tail.
    Vec3 GetQueuePos(int index) const;
    /// The slot of the last one.
    Vec3 GetQueuePos() const { return GetQueuePos(Count() - 1); }

    int capacity = 0; ///< From here on a newcomer prefers the other line.
    Ref<Object> firstItemPosition;
    /// The way that the line runs from its head, in the space of the head's parent; zero for the world's +z.
    Vec3 towardsTail = kZero;
    CharacterOrganizer organizer;
    Vec3 customerSize = kZero;
    /// Added to every other place, in the line's own axes (x to its side): a line seen at a slant then shows each of
    /// its customers beside the one in front, where a straight one would hide them behind each other.
    Vec3 stagger = kZero;

private:
    std::vector<Ref<CustomerBase>> customer;
};

} // namespace Quillmont
