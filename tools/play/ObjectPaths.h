// How the driver names objects to the outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

struct NamedObject {
    Object* object;
    std::string path; ///< Unique: the second sibling named "desk" is "desk[2]".
};

/// Every object of the scene and every kept one, hidden or not, parents first.
std::vector<NamedObject> AllObjects();

/// The object with exactly this path. Failing that, one whose path has these names in order and ends with the last: a
/// shown one before a hidden one, and then the one nearest the top. Raises an error if there is none, or a tie.
Object& ObjectAt(std::string_view path);

/// Whether the component's class, or any of its bases, has this name (without namespace or template arguments).
bool IsOfClass(const Component& component, std::string_view className);

} // namespace Quillmont
