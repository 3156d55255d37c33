/*
 * Runs recipes on fresh objects, either live through the World, which holds callbacks back until
 * the tree is built, or as a Draft below a root that stays inactive. Both ways pass the same
 * check, so a recipe without a function raises an error. Recipes can also be kept by key in a
 * registry that the Runtime holds.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/World.h"

namespace Engine {
namespace {

struct RegisteredTemplates {
    std::map<std::string, Template, std::less<>> byKey;
};

auto& Registered() {
    return Runtime::Get<RegisteredTemplates>().byKey;
}

void BuildOn(Object& root, const Template& recipe) {
    if (!recipe) Raise("the template \"{}\" is empty", recipe.name);
    recipe.build(root);
}

Object& Build(const Template& recipe, Ref<Object> parent, const std::function<void(Object&)>& place) {
    World& world = Runtime::Get<World>();
    return world.Build(parent ? *parent : world.SceneRoot(), recipe.name, [&](Object& root) {
        BuildOn(root, recipe);
        // Runs after the recipe, so this pose wins over one that the recipe sets on its root.
        if (place) place(root);
    });
}

} // namespace

Object& Instantiate(const Template& recipe, Ref<Object> parent) {
    return Build(recipe, parent, nullptr);
}

Object& Instantiate(const Template& recipe, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    return Build(recipe, parent, [&](Object& root) { root.SetPose(position, rotation); });
}

void Templates::Register(std::string key, std::function<void(Object&)> build) {
    // Registering a key again replaces its recipe in place, so references handed out by Get then
    // show the new one.
    Registered()[key] = {key, std::move(build)};
}

bool Templates::Has(std::string_view key) {
    return Registered().contains(key);
}

const Template& Templates::Get(std::string_view key) {
    const auto found = Registered().find(key);
    if (found == Registered().end()) Raise("there is no template \"{}\"", key);
    return found->second;
}

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Registered()) keys.push_back(entry.first);
    return keys;
}

Draft::Draft(const Template& recipe) : _holder(Runtime::Get<World>().NewDraftRoot()) {
    BuildOn(_holder->AddChild(recipe.name), recipe);
}

} // namespace Engine
