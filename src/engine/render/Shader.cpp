/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor has Attach
 * compile each stage with the same defines, then links them, and a failure in either step raises
 * the driver's log. Each Set looks its name up anew; GL ignores a name that the program lacks, so
 * variants without some uniform can be set like the rest.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/platform/Display.h"

namespace Engine {
namespace {

constexpr GLsizei kLogLength = 2048;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL ES wants the version on the very first line, so the defines come after it. Fragment
    // shaders have no default float precision.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[kLogLength] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    // Checked last, when the shader is already marked for deletion.
    if (!compiled) Raise("A shader does not compile: {}", log);
}

} // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    Display::NeedGl();
    _id = glCreateProgram();
    Attach(_id, GL_VERTEX_SHADER, defines, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_id);
    GLint linked = 0;
    char log[kLogLength] = {};
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(_id, kLogLength, nullptr, log);
    if (!linked) Raise("A shader does not link: {}", log);
}

Shader::~Shader() {
    glDeleteProgram(_id);
}

void Shader::Use() const {
    glUseProgram(_id);
}

void Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    // GL_FALSE means no transposing: glm stores columns one after another, as GL reads them.
    glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0][0]);
}

} // namespace Engine
