/*
 * Fills, reads, blends and saves pictures kept as one packed array of bytes, row after row.
 * Offsets are computed from `size`, so it must always match the length of `rgba`.
 */
#include "engine/platform/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Engine {

Bitmap Bitmap::Filled(glm::ivec2 size, glm::ivec4 pixel) {
    Bitmap filled{size, std::vector<uint8_t>(size_t(size.x * size.y * kChannels))};
    // The remainder picks the channel: byte 6 is channel 2, the blue of the second pixel.
    for (size_t byte = 0; byte < filled.rgba.size(); ++byte) filled.rgba[byte] = uint8_t(pixel[int(byte % kChannels)]);
    return filled;
}

glm::ivec4 Bitmap::At(int x, int y) const {
    // At a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const auto first = static_cast<size_t>((y * size.x + x) * kChannels);
    return {rgba.at(first), rgba.at(first + 1), rgba.at(first + 2), rgba.at(first + 3)};
}

void Bitmap::Overlay(const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const glm::ivec4 over = picture.At(x, y);
            uint8_t* under = &rgba.at(size_t((corner.y + y) * size.x + corner.x + x) * kChannels);
            for (int channel = 0; channel < 3; ++channel) {
                // The upper colour already contains its alpha and is simply added: 100 at alpha
                // 128 over 200 gives 100 + 99 = 199. The alpha below stays as it is.
                under[channel] = uint8_t(std::min(over[channel] + under[channel] * (255 - over.a) / 255, 255));
            }
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, size.x, size.y, kChannels, rgba.data(), 0) != 0;
    // A failed opening or write leaves the stream in a failed state, and flushing brings out
    // errors for bytes still buffered.
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace Engine
