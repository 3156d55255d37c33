/*
 * Compares the touching pairs of two physics steps to find which began, lasted or ended. `Add` and
 * `KeepUnchanged` fill `_now`, then `Report` sorts it, tells the listeners and keeps it as
 * `_before` for the next step.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

namespace Engine {
namespace {

void TellListeners(const Object& object, ContactPairs::Call call, Collider& other) {
    // By index, because a listener may add components.
    for (size_t i = 0; i < object.Components().size() && object.IsActiveInHierarchy(); ++i) {
        auto* listener = dynamic_cast<ContactListener*>(object.Components()[i]);
        if (listener) Guard([&] { (listener->*call)(other); });
    }
}

} // namespace

void ContactPairs::Add(Collider& a, Collider& b) {
    // The lower id goes first, so that ids 5 and 3 give the same key as 3 and 5.
    if (a._id > b._id) return Add(b, a);
    _now.push_back({uint64_t(a._id) << 32 | b._id, {&a, a._presence.Watch()}, {&b, b._presence.Watch()}});
}

void ContactPairs::KeepUnchanged() {
    for (const Pair& pair : _before) {
        if (pair.Alive() && !pair.first->_untested && !pair.second->_untested) _now.push_back(pair);
    }
}

void ContactPairs::Report(Call exit, Call enter, Call stay) {
    // Dead pairs must go first: a collider that was off and is back has the same key, and would
    // get a stay instead of an enter.
    std::erase_if(_before, [](const Pair& pair) { return !pair.Alive(); });
    // Both `unique` and the binary search in `Holds` need this order.
    std::ranges::sort(_now, {}, &Pair::key);
    _now.erase(std::ranges::unique(_now, {}, &Pair::key).begin(), _now.end());

    for (const Pair& pair : _before) {
        if (!Holds(_now, pair)) Tell(pair, exit);
    }
    for (const Pair& pair : _now) {
        if (!Holds(_before, pair)) Tell(pair, enter);
    }
    for (const Pair& pair : _now) {
        if (Holds(_before, pair)) Tell(pair, stay);
    }
    _before.swap(_now);
    _now.clear();
}

bool ContactPairs::Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
}

void ContactPairs::Tell(const Pair& pair, Call call) {
    // Checked for each call, since an earlier listener may have ended the pair.
    if (!call || !pair.Alive()) return;
    // Plain references, so that the second side hears of it even if the first switches a collider off.
    Collider& first = *pair.first;
    Collider& second = *pair.second;
    TellListeners(first.Self(), call, second);
    TellListeners(second.Self(), call, first);
}

} // namespace Engine
