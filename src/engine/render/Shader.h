#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// A linked GLSL ES 3.00 program. The sources leave out the version and precision lines.
class Shader {
public:
    /// `defines` is put before both sources. Throws with the compiler's message.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;

    /// These need the program to be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    uint32_t _id = 0;
};

} // namespace Engine
