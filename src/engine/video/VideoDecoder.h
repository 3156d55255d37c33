#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

/// Reads the pictures of an Ogg Theora file, forwards only.
class VideoDecoder {
public:
    /// Throws, naming the file, if it is missing or holds no video.
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    /// Decodes up to the picture shown that many seconds in; true if it is a new one.
    bool AdvanceTo(double seconds);
    /// Whether `AdvanceTo` has gone past the last picture, which then stays.
    bool Ended() const;
    /// Whether some of what `AdvanceTo` has read was unreadable, or the video ended without a picture.
    bool Damaged() const;

    glm::ivec2 Size() const;
    /// The current picture as RGBA, top row first.
    std::span<const std::uint8_t> Pixels();

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

} // namespace Engine
