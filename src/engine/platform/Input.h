#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

/// One thing that the keyboard did to the focused text field.
struct TextEdit {
    enum Kind { Insert, Erase, Replace, Submit };

    Kind kind = Insert;
    std::string text; ///< UTF-8, for Insert and Replace. Erase takes away the last character.
};

/// The one finger, the back key and typed text. What is read stays the same for a whole frame.
class Input final : public System {
public:
    /// Pixels from the top left of the picture.
    static glm::vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    static bool BackHeld();
    static bool BackPressed();
    static const std::vector<TextEdit>& Typed();

    /// On while a text field has the focus, so that the device offers its keyboard.
    static void SetTextEntry(bool on);
    static bool TextEntry();

    /// The window or the driver feeds events, which count from the next frame. A frame takes one press or release at
    /// most, so a tap that is quicker than a frame is not lost.
    static void FeedPointer(glm::vec2 position, bool held);
    static void FeedBack(bool held);
    static void FeedText(TextEdit edit);

private:
    struct Button {
        void Set(bool down);

        bool held = false;
        bool changed = false; ///< In this frame.
    };
    struct PointerEvent {
        glm::vec2 position;
        bool held;
    };
    struct BackEvent {
        bool held;
    };

    void Run(Phase phase) override;
    void OnPause() override;
    void Apply(const PointerEvent& event);
    void Apply(const BackEvent& event);
    void Apply(const TextEdit& edit);

    std::vector<std::variant<PointerEvent, BackEvent, TextEdit>> _events;
    glm::vec2 _position{0};
    Button _pointer;
    Button _back;
    std::vector<TextEdit> _typed;
    bool _textEntry = false;
};

} // namespace Engine
