#include "engine/core/Ref.h"

#include <deque>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

/// Generations outlive every runtime, so that a handle kept across a restart reads as absent instead of dangling.
struct Slots {
    std::deque<uint64_t> generations;
    std::vector<uint64_t*> free;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Lifetime::Lifetime() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        _slot = &slots.generations.emplace_back(0);
    } else {
        _slot = slots.free.back();
        slots.free.pop_back();
    }
}

Lifetime::~Lifetime() {
    Renew();
    AllSlots().free.push_back(_slot);
}

void RaiseAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    Raise("an absent {} was used", name);
}

} // namespace Engine
