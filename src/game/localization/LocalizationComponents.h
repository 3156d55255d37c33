#pragma once

#include "engine/scene/Component.h"
#include "game/localization/LocalizationManager.h"

namespace Quillmont {

/// Fills its host in the current language when it is enabled, and again at every `ChangelanguageEvent`.
class LocalizationComponent : public Component {
public:
    virtual void Refresh() = 0;

private:
    void OnEnabled() override;
};

/// Shows a text entry in the `Text` of its object. With the id `Font` it leaves the text as it is.
class LocalizationTextMeshProComponent final : public LocalizationComponent {
public:
    explicit LocalizationTextMeshProComponent(TextId id = {}) : ID(std::move(id)) {}

    void Refresh() override;
    void ChangeID(TextId id);
    /// The values only show if `isConst_DynamicTxt` is set.
    void SetDynamicString(TextId id, std::string values);

    TextId ID;
    bool isConst_DynamicTxt = false;
    std::string constDynamicString; ///< Placeholder values, as `GetDynamicTxt` takes them.
};

/// Shows a picture entry, and its lettering in `caption` if it has one.
class LocalizationPictureComponent : public LocalizationComponent {
public:
    explicit LocalizationPictureComponent(ImageIDs id) : ID(id) {}

    void Refresh() final;
    void ChangeID(ImageIDs id);

    ImageIDs ID;
    Ref<LocalizationTextMeshProComponent> caption;

private:
    virtual void Show(const LocalizedPicture& picture) = 0;
};

/// For the `Image` of its object, which takes the size of the sprite.
class LocalizationImageComponent final : public LocalizationPictureComponent {
public:
    using LocalizationPictureComponent::LocalizationPictureComponent;

private:
    void Show(const LocalizedPicture& picture) override;
};

/// For the `SpriteRenderer` of its object, which keeps its size.
class LocalizationSpriteRendererComponent final : public LocalizationPictureComponent {
public:
    using LocalizationPictureComponent::LocalizationPictureComponent;

private:
    void Show(const LocalizedPicture& picture) override;
};

/// On a text field: puts what is typed at the right if it starts with a Persian letter, else at the left.
class InputFieldConvertor final : public Component {
private:
    void OnEnabled() override;
    void OnValueChanged();
};

} // namespace Quillmont
