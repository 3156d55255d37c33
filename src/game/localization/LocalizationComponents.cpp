/*
 * Fills texts, images and sprites with localized entries and aligns text fields by what is typed
 * in them. Enabling a component, a language change and a change of id all lead to Refresh, which
 * looks the entry up afresh. A picture goes through the subclass's Show, and its lettering goes on
 * to a separate text component.
 */
#include "game/localization/LocalizationComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSystem.h"
#include "game/kernel/messages/ServiceMessages.h"

namespace Quillmont {
namespace {

bool IsPersianLetter(char32_t character) {
    // Both ranges cover Arabic script as a whole, so Arabic letters and Persian digits count too.
    return (character >= U'\u0600' && character <= U'\u06FF') || (character >= U'\uFB50' && character <= U'\uFDFF');
}

} // namespace

void LocalizationComponent::OnEnabled() {
    WhileEnabled(ChangelanguageEvent::OnExecute(), &LocalizationComponent::Refresh);
    Refresh();
}

void LocalizationTextMeshProComponent::Refresh() {
    if (ID == WordIDs::Font) return;
    const std::string entry = LocalizationManager::GetTranslatedText(ID);
    Self().Get<Text>().SetText(isConst_DynamicTxt ? LocalizationManager::GetDynamicTxt(entry, constDynamicString)
                                                  : entry);
}

void LocalizationTextMeshProComponent::ChangeID(TextId id) {
    ID = std::move(id);
    Refresh();
}

void LocalizationTextMeshProComponent::SetDynamicString(TextId id, std::string values) {
    // Stored first, because ChangeID refreshes at once and would otherwise fill the new entry with
    // the old values.
    constDynamicString = std::move(values);
    ChangeID(std::move(id));
}

void LocalizationPictureComponent::Refresh() {
    const LocalizedPicture picture = LocalizationManager::GetPicture(ID);
    Show(picture);
    if (caption) caption->ChangeID(picture.caption.value_or(""));
}

void LocalizationPictureComponent::ChangeID(ImageIDs id) {
    ID = id;
    Refresh();
}

void LocalizationImageComponent::Show(const LocalizedPicture& picture) {
    Image& image = Self().Get<Image>();
    image.sprite = picture.sprite;
    // An entry without a colour keeps the present tint, which may come from the picture shown
    // before.
    image.color = picture.color.value_or(image.color);
    if (picture.sprite) image.SetNativeSize();
}

void LocalizationSpriteRendererComponent::Show(const LocalizedPicture& picture) {
    SpriteRenderer& renderer = Self().Get<SpriteRenderer>();
    renderer.sprite = picture.sprite;
    renderer.color = picture.color.value_or(renderer.color);
}

void InputFieldConvertor::OnEnabled() {
    WhileEnabled(Self().Get<TextField>().onChanged, &InputFieldConvertor::OnValueChanged);
    OnValueChanged();
}

void InputFieldConvertor::OnValueChanged() {
    const TextField& field = Self().Get<TextField>();
    const std::u32string typed = DecodeUtf8(field.GetText());
    // An emptied field keeps its last alignment.
    if (typed.empty()) return;
    // Start is the side where the layout begins. A Persian first letter gives Start in a
    // right-to-left layout and End in a left-to-right one, which is the right side both times.
    const bool readsAsTheLayout = IsPersianLetter(typed.front()) == UiSystem::RightToLeft();
    field.label->SetStyle(field.label->Style().Aligned(readsAsTheLayout ? TextAlign::Start : TextAlign::End));
}

} // namespace Quillmont
