#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// The pairs of colliders that touch, from one physics step to the next, and the calls that their changes bring.
class ContactPairs {
public:
    using Call = void (ContactListener::*)(Collider&);

    /// Notes a pair for the running step. Doing so twice is harmless.
    void Add(Collider& a, Collider& b);
    /// Notes the last step's pairs again where neither collider has changed.
    void KeepUnchanged();
    /// Ends the step and tells the listeners. Any call may be null.
    void Report(Call exit, Call enter, Call stay);

private:
    struct Pair {
        bool Alive() const { return first && second; }

        uint64_t key;
        Ref<Collider> first, second; ///< These end when their collider stops running.
    };

    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair);
    static void Tell(const Pair& pair, Call call);

    std::vector<Pair> _before, _now;
};

} // namespace Engine
