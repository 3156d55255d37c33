#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "packages/Corvex.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace Corvex {

/// The root of a screen canvas that is shown, hidden and closed as a whole. A subclass that overrides `OnCreated`,
/// `OnFirstFrame` or `OnUpdate` calls its base first.
class Window : public Component {
public:
    void Show();
    /// Goes out of view, but stays on the stack.
    void Hide();
    /// Leaves the stack, and is destroyed once its exit has played. Only the first call counts.
    void Close();
    /// Goes at the end of the frame, with no exit. A window that is part of its scene stays.
    void Destroy();

    bool IsShowing() const { return isShowing; }
    bool IsClosing() const { return _closing; }
    /// None for a window that is part of its scene.
    std::optional<WindowType> Type() const { return mType; }
    Canvas& GetCanvas() const;

    Ref<Animator> animator; ///< With the triggers "show" and "hide"; by default the object's own, if it has one.
    AudioClip openSound;
    AudioClip closeSound;
    bool enableEscape = true; ///< Whether the back key and a tap on the underlay close it.
    bool animationIn = true;
    bool animationOut = true;
    bool _overlayBackground = true; ///< Whether the underlay dims what is behind it.
    bool _isPersistent = false;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// The subclass's part of `Close`: it runs once, however the window was closed, after it has left the stack.
    virtual void OnClose() {}

    /// From here on no control of the window takes a press. False if that was so already.
    bool StartLeaving();
    bool IsLeaving() const { return _leaving; }

private:
    friend class WindowFactory;

    void PlayEntry();
    /// Returns how many seconds to wait for it.
    float PlayExit();
    float Trigger(std::string_view name);

    std::optional<WindowType> mType;
    RoutineHandle _pendingStep;
    bool isShowing = false;
    bool _leaving = false;
    bool _closing = false;
};

} // namespace Corvex
