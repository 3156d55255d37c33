#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Bitmap.h"
#include "engine/platform/FrameTarget.h"

namespace Engine {

class GlWindow;

/// What suits a renderer, by the name that GL gives it.
AntiAliasing AntiAliasingFor(std::string_view renderer);
/// The share of the screen's size, in each direction, that the world is drawn at before its edges are smoothed up to
/// the whole screen: less than one on a software rasteriser, whose time grows with the pixels it fills.
float WorldScaleFor(std::string_view renderer);

/// The screen: its size, and the target that frames are drawn into. Without a window it draws offscreen, and a run
/// that never draws never starts GL.
class Display {
public:
    Display();
    ~Display();

    /// Pixels. Starts as the setting "size", and follows the window.
    static glm::ivec2 Size();
    static void Resize(glm::ivec2 size);

    /// Makes sure that there is a current GL context. Whoever owns GL objects calls this in its constructor, so that
    /// the context outlives it.
    static void NeedGl();
    /// Whether GL has started, by a window or by something that needed it.
    static bool HasGl();
    /// Directs drawing to the frame (colour, depth, stencil; anti-aliased unless the setting "antiAliasing" is off),
    /// and sets the viewport.
    static void BindTarget();
    /// The same for a new picture.
    static void StartPicture();
    /// Called once the world is drawn: see `FrameTarget::SmoothEdges`.
    static void SmoothEdges();
    /// Multisampling on a graphics card, an edge blur on a software rasteriser, unless the setting turns it off;
    /// decided as GL starts, and said in the log.
    static AntiAliasing ChosenAntiAliasing();
    /// With the edge blur, the share of the size that the world is drawn at (see `WorldScaleFor`); decided and said
    /// with it.
    static float ChosenWorldScale();
    /// Finishes the picture, and waits until the graphics device has done all it was asked to, for measuring.
    static void Finish();
    /// What was drawn last.
    static Bitmap Capture();

    /// Comes before anything else that needs GL.
    static void OpenWindow(const std::string& title);
    /// Takes on the window's size. In a wide window the picture stays upright, between black bars.
    static void FollowWindow();
    static glm::vec2 FromWindow(glm::vec2 windowPoint);
    static void Present();

private:
    FrameTarget& Target();
    void ChooseAntiAliasing();

    glm::ivec2 _size;
    int _barWidth = 0;
    bool _antiAliased;
    std::optional<AntiAliasing> _antiAliasing;
    float _worldScale = 1;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<FrameTarget> _target;
};

} // namespace Engine
