/*
 * Plays a video from inside `Paint`: the first paint opens the decoder, and each later one
 * advances it to the real time since the start, uploads a new picture if there is one, and draws
 * it. The playing state is mutable because painting is const. A file that fails goes into a set
 * shared by all views through the runtime, which `Paint` consults before it decodes.
 */
#include "engine/ui/VideoView.h"

#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {
namespace {

/// Files of videos that have been reported: they show nothing for the rest of the run.
struct DamagedVideos : std::set<std::string> {};

} // namespace

VideoView::VideoView() = default;
VideoView::~VideoView() = default;

void VideoView::Play() {
    // Stopping first means that an error from the asset path leaves the view not playing, with
    // nothing of the previous video.
    Stop();
    _file = Assets::Path("videos/" + video + ".ogv");
    _startedAt = Time::RealNow();
}

void VideoView::Stop() {
    _file.clear();
    _decoder.reset();
    _texture.reset();
}

void VideoView::Paint(UiPainter& painter) const {
    if (!IsPlaying()) return;
    if (_decoder && _decoder->Ended() && loops) {
        // The decoder only goes forwards, so a loop drops it and opens the file again with the
        // clock restarted. The texture stays and is written over.
        _decoder.reset();
        _startedAt = Time::RealNow();
    }
    if (Runtime::Get<DamagedVideos>().contains(_file)) return;
    bool advanced = false;
    try {
        if (!_decoder) _decoder = std::make_unique<VideoDecoder>(_file);
        advanced = _decoder->AdvanceTo(Time::RealNow() - _startedAt);
    } catch (const Error& error) {
        return SetAside(error.what());
    }
    if (_decoder->Damaged()) return SetAside(fmt::format("{}: the video is damaged", _file));
    if (!_texture) {
        _texture = std::make_unique<Texture>(_decoder->Size(), Texture::Format::Rgba, _decoder->Pixels().data());
    } else if (advanced) {
        _texture->Write({0, 0}, _decoder->Size(), _decoder->Pixels().data());
    }

    const Area& area = Rect().LocalArea();
    const Vec2 zoom = area.Size() / Vec2(_decoder->Size());
    // Scales the visible share so that the tighter axis shows whole. A 200 by 100 area with a 100
    // by 100 video gives a zoom of (2, 1) and a half of (0.5, -0.25): the full width, and the
    // middle half of the height, with v running from 0.75 to 0.25.
    const Vec2 half = Vec2{0.5f, -0.5f} * zoom / std::max(zoom.x, zoom.y);
    painter.DrawPicture({area, area}, *_texture, {0.5f - half, 0.5f + half}, radius, color);
}

void VideoView::SetAside(const std::string& problem) const {
    Log::Notice(problem);
    // `_file` stays set, so `IsPlaying` remains true while `Paint` returns early.
    Runtime::Get<DamagedVideos>().insert(_file);
    _decoder.reset();
    _texture.reset();
}

VideoView& AddVideoView(UiParent parent, std::string name, const Place& place, std::string video) {
    auto& view = AddRect(parent, std::move(name), place).Self().Add<VideoView>();
    view.video = std::move(video);
    return view;
}

} // namespace Engine
