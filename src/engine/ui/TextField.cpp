/*
 * Edits one line of text at its end and mirrors it into a label and a placeholder. Typed edits
 * arrive through Apply and go through SetText, which filters them and announces real changes.
 */
#include "engine/ui/TextField.h"

#include "engine/core/PrintableText.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void TextField::SetText(std::string_view text) {
    const std::string line = PrintableText(text, characterLimit);
    if (line == _text) return;
    _text = line;
    ShowState();
    // Passes the local copy, which stays intact if a listener sets the text again.
    onChanged(line);
}

void TextField::Focus() {
    if (_focused || readOnly || !IsRunning()) return;
    Runtime::Get<UiSystem>().MoveFocus(this);
    _focused = true;
    ShowState();
}

void TextField::EndEdit() {
    // Clearing the flag first makes a nested call return at once, so the end is announced once.
    if (!std::exchange(_focused, false)) return;
    Runtime::Get<UiSystem>().MoveFocus(nullptr);
    ShowState();
    onEndEdit(std::string(_text));
}

void TextField::Apply(const TextEdit& edit) {
    if (edit.kind == TextEdit::Submit || readOnly) return EndEdit();
    if (edit.kind == TextEdit::Insert) SetText(_text + edit.text);
    if (edit.kind == TextEdit::Replace) SetText(edit.text);
    // Counts characters, not bytes, so a multibyte one goes whole. The check for empty keeps the
    // subtraction from wrapping.
    if (edit.kind == TextEdit::Erase && !_text.empty()) SetText(Utf8Prefix(_text, DecodeUtf8(_text).size() - 1));
}

void TextField::ShowState() {
    if (placeholder) placeholder->SetEnabled(_text.empty() && !_focused);
    if (!label) return;
    label->SetText(_text);
    label->showsCaret = _focused;
}

} // namespace Engine
