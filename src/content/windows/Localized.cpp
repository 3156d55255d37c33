/*
 * Attaches the component that fills a Text from a language entry, with or without placeholder
 * values; the other functions go through the first, so each call adds one component.
 */
#include "content/windows/Localized.h"

namespace Quillmont {

LocalizationTextMeshProComponent& Localize(Text& text, TextId id) {
    return text.Self().Add<LocalizationTextMeshProComponent>(std::move(id));
}

LocalizationTextMeshProComponent& Localize(Text& text, TextId id, std::string values) {
    // Starts without an id, since SetDynamicString supplies it together with the values.
    auto& localized = Localize(text);
    localized.isConst_DynamicTxt = true;
    localized.SetDynamicString(std::move(id), std::move(values));
    return localized;
}

LocalizationTextMeshProComponent& AddLocalizedText(UiParent parent, std::string name, const Place& place, TextId id,
                                                   const TextStyle& style) {
    return Localize(AddText(parent, std::move(name), place, "", style), std::move(id));
}

} // namespace Quillmont
