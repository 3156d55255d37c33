#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Engine {

struct TextEdit;

/// One line that the player types. A tap starts the edit; submitting, or a touch elsewhere, ends it. It keeps only
/// printable text.
class TextField final : public Control {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();
    void Apply(const TextEdit& edit);

    Notification<const std::string&> onChanged;
    Notification<const std::string&> onEndEdit;
    bool readOnly = false;
    size_t characterLimit = 0; ///< 0 is none.
    Ref<Text> label;
    Ref<Text> placeholder; ///< Shown while the field is empty and at rest.

private:
    void OnEnabled() override { ShowState(); }
    void OnDisabled() override { EndEdit(); }
    void OnTap() override { Focus(); }
    void ShowState();

    std::string _text;
    bool _focused = false;
};

} // namespace Engine
