/*
 * Draws a face and shows its own object, whose active state is the only record of being shown.
 */
#include "game/customers/EmojiObject.h"

#include "engine/ui/Image.h"

namespace Quillmont {

void EmojiObject::ShowEmoji() {
    if (IsShown()) return;
    emojiImg->sprite = sadEmojiSo->GetSprite();
    Self().Show();
}

void EmojiObject::HideEmoji() {
    if (IsShown()) Self().Hide();
}

bool EmojiObject::IsShown() const {
    return Self().IsActive();
}

} // namespace Quillmont
