#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine {

/// A picture in memory: four bytes to a pixel, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    // A pixel is red, green, blue and alpha, 0 to 255.
    static Bitmap Filled(glm::ivec2 size, glm::ivec4 pixel);
    glm::ivec4 At(int x, int y) const;
    /// Lays a picture with premultiplied alpha over this opaque one, which must have room for it.
    void Overlay(const Bitmap& picture, glm::ivec2 corner);
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;
};

} // namespace Engine
