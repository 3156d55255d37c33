#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/ui/Area.h"

namespace Engine {

class Texture;

/// Collects the quads of the UI and draws them in few calls, as if one after the other.
class QuadBatch {
public:
    /// The ornate ones add what most quads need not pay for: radial fills, patterns, a picture's round corners.
    enum class Program { Shape, OrnateShape, Picture, OrnatePicture, Glyph };

    struct Material {
        Program program = Program::Shape;
        const Texture* texture = nullptr;
        std::optional<Area> scissor; ///< Pixels from the bottom left.

        bool operator==(const Material&) const = default;
    };

    struct Vertex {
        Vec4 position{};        ///< Clip space.
        Vec4 coordinates{};     ///< From the rectangle's centre, then into the texture.
        Vec4 box{};             ///< Half width, half height, corner radius, outline width (a glyph's: threshold).
        Vec4 details{};         ///< Edge height, shine height, radial fill (negative: anticlockwise), pattern.
        std::uint32_t face = 0; ///< The colours are premultiplied bytes.
        std::uint32_t edge = 0;
        std::uint32_t outline = 0;
    };

    QuadBatch();
    ~QuadBatch();

    /// Chooses where the next quads go. `bounds` holds them all, in any space that is the same until the next flush.
    void Begin(const Material& material, const Area& bounds);
    /// The corners go round the quad.
    void Add(const std::array<Vertex, 4>& corners);
    /// Returns the number of draw calls.
    int Flush(bool depthTested);

private:
    struct Run {
        Material material;
        std::vector<Area> covered;
        std::vector<Vertex> vertices;
    };

    std::array<Shader, 5> _programs;
    std::vector<Run> _runs; ///< Those past `_runCount` only keep their memory.
    std::size_t _runCount = 0;
    std::size_t _current = 0;
    std::uint32_t _vertexArray = 0;
    std::uint32_t _buffer = 0;
};

} // namespace Engine
