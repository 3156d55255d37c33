#include "engine/platform/Bitmap.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace Engine {

glm::ivec4 Bitmap::At(int x, int y) const {
    const auto first = static_cast<size_t>((y * size.x + x) * kChannels);
    return {rgba.at(first), rgba.at(first + 1), rgba.at(first + 2), rgba.at(first + 3)};
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, size.x, size.y, kChannels, rgba.data(), 0) != 0;
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace Engine
