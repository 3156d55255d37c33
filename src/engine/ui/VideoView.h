#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a video in real time, cropped to cover its rectangle. Only pictures that are drawn are decoded. A damaged
/// video is reported once and then shows nothing.
class VideoView final : public Graphic {
public:
    VideoView();
    ~VideoView() override;

    /// Starts `video` from its beginning; raises an error if there is no such asset.
    void Play();
    void Stop();
    bool IsPlaying() const { return !_file.empty(); }

    void Paint(UiPainter& painter) const override;

    std::string video; ///< "intro" is assets/videos/intro.ogv.
    bool loops = false;
    float radius = 0;

private:
    void SetAside(const std::string& problem) const;

    std::string _file;
    mutable double _startedAt = 0;
    mutable std::unique_ptr<VideoDecoder> _decoder;
    mutable std::unique_ptr<Texture> _texture;
};

VideoView& AddVideoView(UiParent parent, std::string name, const Place& place, std::string video = {});

} // namespace Engine
