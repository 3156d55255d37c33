// One scene is loaded at a time. Objects kept across scenes stand beside it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine::Scenes {

/// `build` adds the scene's objects to the root that it is given; no callback runs until it has returned.
/// A scene's index is its place in the order of registering.
void Register(std::string name, std::function<void(Object& root)> build);
bool Has(std::string_view name);
const std::string& NameAt(int index);

/// Replaces the scene at the end of this frame, or at once if no frame is running.
void Load(std::string_view name);
/// Starts loading over several frames. Progress stops at 0.9 until `AllowActivation`.
void LoadHeld(std::string_view name);
float LoadProgress();
void AllowActivation();

const std::string& CurrentName();
/// The parent of the scene's top objects.
Object& Root();
/// The parent of the objects kept across scenes.
Object& KeptRoot();

template <class T>
Ref<T> Find(Hidden hidden = Hidden::Skip) {
    const Ref<T> found = Root().FindInChildren<T>(hidden);
    return found ? found : KeptRoot().FindInChildren<T>(hidden);
}

template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> all = Root().FindAllInChildren<T>(hidden);
    for (const Ref<T>& kept : KeptRoot().FindAllInChildren<T>(hidden)) all.push_back(kept);
    return all;
}

} // namespace Engine::Scenes
