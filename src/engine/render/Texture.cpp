/*
 * Wraps one GL texture, from its creation to its deletion. Every call that changes it binds it
 * first, to unit 0, and leaves it bound there, displacing what was bound before.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/platform/Display.h"

namespace Engine {
namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(Texture::Format format) {
    if (format == Texture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Depth) return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

} // namespace

Texture::Texture(glm::ivec2 size, Format format, const void* pixels) : _size(size), _format(format) {
    Display::NeedGl();
    glGenTextures(1, &_id);
    Bind();
    const GlFormat gl = ToGl(format);
    // Rows are packed tightly. At GL's default of 4, a Red row 5 pixels wide would be read as 8
    // bytes. Write relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.stored, size.x, size.y, 0, gl.channels, gl.type, pixels);
    // GL's default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GLES 3 allows linear filtering of depths only in comparison mode.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    const GlFormat gl = ToGl(_format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, gl.channels, gl.type, pixels);
}

// Derives the smaller levels from the largest as it is now, so call it again after a Write.
void Texture::MakeMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

} // namespace Engine
