// Texts that follow the language.
//
//     AddLocalizedText(card, "label", Place::Fill(8), WordIDs::Claim, style);
//     popup.title = Localize(title, "DeskUpgrade");    // any `Text`, such as one that the kit made
//     Localize(label, "DayNumber", "XX3");             // "Day _XX_"
#pragma once

#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponents.h"

namespace Quillmont {

/// Without an id, the text stays as it is until `ChangeID`.
LocalizationTextMeshProComponent& Localize(Text& text, TextId id = {});
/// For an entry with placeholders; `SetDynamicString` changes the values later.
LocalizationTextMeshProComponent& Localize(Text& text, TextId id, std::string values);

LocalizationTextMeshProComponent& AddLocalizedText(UiParent parent, std::string name, const Place& place, TextId id,
                                                   const TextStyle& style);

} // namespace Quillmont
