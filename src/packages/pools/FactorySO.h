#pragma once

#include "engine/scene/Template.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Makes copies of one template and hands back their `T`: the root object, or a component on or below it.
/// `T` need only be complete where `Create` is called.
template <class T>
struct FactorySO {
    Template recipe;

    /// The copy lies at the top of the scene; the caller places and initialises it.
    T& Create() const { return Product(Instantiate(recipe)); }
    /// The copy is in place before any of its callbacks runs.
    T& Create(const Vec3& position, const Quat& rotation = kNoRotation) const {
        return Product(Instantiate(recipe, position, rotation));
    }

private:
    T& Product(Object& root) const {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return *root.FindInChildren<T>(Hidden::Include);
        }
    }
};

} // namespace Corvex
