#pragma once

#include "packages/Corvex.h"

namespace Engine {
class Button;
class Canvas;
class Image;
} // namespace Engine

namespace Corvex {

class Window;

/// Dims the screen just behind the window shown last, and closes that window when it is tapped.
class WindowUnderlay final : public Component {
public:
    Ref<Image> underlay;
    Ref<Button> underlayButton;
    Ref<Canvas> mCanvas;

private:
    void OnEnabled() override;
    void OnDialogOpen(Window& window);
};

} // namespace Corvex
