// The face that a customer who has waited too long shows above its head.
#pragma once

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Image;
}

namespace Quillmont {

/// The sad faces to choose from, as sprite keys.
struct EmojiSpritHolder : Referable {
    explicit EmojiSpritHolder(const Data& data) : spriteList(data.Get<std::vector<std::string>>("spriteList")) {}

    Sprite GetSprite() const { return Sprite(Random::Pick(spriteList)); }

    std::vector<std::string> spriteList;
};

/// On a child of the customer, which it shows and hides. The canvas that holds the image keeps it facing the camera.
class EmojiObject final : public Component {
public:
    /// A face drawn anew each time it appears; nothing while it shows.
    void ShowEmoji();
    void HideEmoji();
    bool IsShown() const;

    Ref<EmojiSpritHolder> sadEmojiSo;
    Ref<Image> emojiImg;
};

} // namespace Quillmont
