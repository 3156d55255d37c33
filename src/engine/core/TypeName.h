#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as it is written in the code, with its namespace.
std::string TypeName(const std::type_info& type);

} // namespace Engine
