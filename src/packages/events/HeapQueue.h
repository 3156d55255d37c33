#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Corvex {

/// A binary min-heap. The order in which equal items leave is part of how the game plays, so it is
/// fixed here instead of being left to the standard library: five equal items leave as 1 3 5 2 4.
template <class T, class Less = std::less<T>>
class HeapQueue {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    void Clear() { _items.clear(); }

    /// The least item; throws when there is none.
    const T& Peek() const { return _items.at(0); }

    void Push(T item) {
        _items.push_back(item);
        Rise(item, _items.size() - 1);
    }

    /// Removes the least item; throws when there is none.
    T Pop() {
        const T least = Peek();
        const T last = _items.back();
        _items.pop_back();
        if (!_items.empty()) {
            Rise(last, SinkRootHole());
        }
        return least;
    }

private:
    /// Puts `item` into the hole, or above it for as long as it is less than the parent.
    void Rise(const T& item, std::size_t hole) {
        while (hole > 0 && Less{}(item, _items[(hole - 1) / 2])) {
            _items[hole] = _items[(hole - 1) / 2];
            hole = (hole - 1) / 2;
        }
        _items[hole] = item;
    }

    /// Moves the hole at the root down to a leaf, taking the right child on a tie.
    std::size_t SinkRootHole() {
        std::size_t hole = 0;
        for (std::size_t child = 1; child < _items.size(); child = 2 * hole + 1) {
            if (child + 1 < _items.size()) {
                child += !Less{}(_items[child], _items[child + 1]);
            }
            _items[hole] = _items[child];
            hole = child;
        }
        return hole;
    }

    std::vector<T> _items;
};

} // namespace Corvex
