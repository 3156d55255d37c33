/*
 * Gives every object a text path, finds objects by such paths, and tests a component's class by
 * name at run time. AllObjects gathers the tree through Collect; ObjectAt searches that list for
 * the exact path first and falls back on the looser Matches. IsOfClass climbs from the component's
 * real type through its bases. The list is built anew on each call, and its pointers do not own
 * the objects.
 */
#include "play/ObjectPaths.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <span>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Quillmont {
namespace {

void Collect(const std::vector<Object*>& siblings, const std::string& prefix, std::vector<NamedObject>& all) {
    // Counts names within one list of siblings: three named "desk" become "desk", "desk[2]" and
    // "desk[3]". The keys only view the objects' names, which must not change during the walk.
    std::map<std::string_view, int> seen;
    for (Object* object : siblings) {
        const int number = ++seen[object->name];
        const std::string path = prefix + object->name + (number > 1 ? fmt::format("[{}]", number) : "");
        all.push_back({object, path});
        Collect(object->Children(), path + "/", all);
    }
}

/// Takes the last name off a path.
std::string_view PopName(std::string_view& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name, and
    // an empty path remains.
    const size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return name;
}

// Compares from the end. For "hud/shop/panel/buy" and "hud/buy", the last names agree, then
// "panel" and "shop" are skipped until "hud" fits. Taking the nearest fit each time leaves the
// most names for the rest. A number is part of its name, so "desk" does not match "desk[2]".
bool Matches(std::string_view path, std::string_view wanted) {
    if (PopName(path) != PopName(wanted)) return false;
    while (!wanted.empty()) {
        const std::string_view name = PopName(wanted);
        do {
            if (path.empty()) return false;
        } while (PopName(path) != name);
    }
    return true;
}

bool HasName(const std::type_info& type, std::string_view className) {
    const std::string full = TypeName(type);
    // Template arguments go first, because they may hold colons of their own: "A::Pool<B::Book>"
    // becomes "A::Pool", and then "Pool".
    const std::string_view name = std::string_view(full).substr(0, full.find('<'));
    return name.substr(name.rfind(':') + 1) == className;
}

bool DerivesFrom(const std::type_info& type, std::string_view className) {
    if (HasName(type, className)) return true;
    // The language cannot list a class's bases, but the ABI's type records do.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return DerivesFrom(*single->__base_type, className);
    }
    // This record describes classes with several bases, or with a virtual or non-public one. Its
    // base array is declared with one element but holds __base_count of them, hence the span. A
    // class without bases has neither kind of record and ends the climb with false.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return multiple && std::ranges::any_of(std::span(&multiple->__base_info[0], multiple->__base_count),
                                           [&](const auto& base) { return DerivesFrom(*base.__base_type, className); });
}

} // namespace

std::vector<NamedObject> AllObjects() {
    std::vector<Object*> top = Scenes::Root().Children();
    // Both roots' children form one list of siblings, so a kept "hud" beside the scene's "hud" is
    // numbered "hud[2]".
    std::ranges::copy(Scenes::KeptRoot().Children(), std::back_inserter(top));
    std::vector<NamedObject> all;
    Collect(top, "", all);
    return all;
}

Object& ObjectAt(std::string_view path) {
    std::vector<NamedObject> all = AllObjects();
    // An exact path wins even if its object is hidden; the ranking below is for partial paths
    // only.
    if (const auto exact = std::ranges::find(all, path, &NamedObject::path); exact != all.end()) return *exact->object;

    std::erase_if(all, [path](const NamedObject& named) { return !Matches(named.path, path); });
    if (all.empty()) Raise("there is no object {}", path);
    // Lower is better: false sorts before true, so active objects lead, and fewer slashes mean
    // nearer the top.
    const auto rank = [](const NamedObject& named) {
        return std::pair(!named.object->IsActiveInHierarchy(), std::ranges::count(named.path, '/'));
    };
    std::ranges::stable_sort(all, {}, rank);
    // After sorting, a tie for the best place must show in the first two entries.
    if (all.size() > 1 && rank(all[0]) == rank(all[1])) Raise("{} could be {} or {}", path, all[0].path, all[1].path);
    return *all[0].object;
}

bool IsOfClass(const Component& component, std::string_view className) {
    return DerivesFrom(typeid(component), className);
}

} // namespace Quillmont
