#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// A recipe for an object: a function that builds and wires a whole tree on the root that it is given.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return bool(build); }
};

/// Builds the tree, then runs its created and enabled callbacks. With no parent it goes to the top of the scene.
Object& Instantiate(const Template& recipe, Ref<Object> parent = nullptr);
/// The same, with the root at a pose in the world before any callback runs.
Object& Instantiate(const Template& recipe, const Vec3& position, const Quat& rotation, Ref<Object> parent = nullptr);

/// Templates that are asked for by key.
namespace Templates {
void Register(std::string key, std::function<void(Object& root)> build);
bool Has(std::string_view key);
/// Raises an error for an unknown key.
const Template& Get(std::string_view key);
std::vector<std::string> Keys();
} // namespace Templates

/// A template's tree outside any scene and without any callback, to read sizes and fields from.
class Draft {
public:
    explicit Draft(const Template& recipe);

    Object& operator*() const { return _holder->Child(0); }
    Object* operator->() const { return &**this; }

private:
    std::unique_ptr<Object> _holder;
};

} // namespace Engine
