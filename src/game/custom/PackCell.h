// What the list cells of the decor and of the joy-room packs share: a pack with its picture, title, price and state.
#pragma once

#include <array>

#include "game/custom/CustomManager.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// A cell of a pack list. The kinds of cell differ in the looks they give an owned pack and one for sale.
class PackCell : public Component {
public:
    /// Colours the cell as the one chosen.
    void SelectPack();
    const EnvironmentPack& Pack() const { return _envPack; }
    /// The sprite of a price's currency.
    static const char* IconOf(PurchaseType type);

    Ref<Image> icon, bg, amountBack, amountIcon;
    Ref<LocalizationTextMeshProComponent> title, description;
    Ref<Text> amountTxt;
    Ref<Button> selectBtn;
    std::array<Color, 3> bgColours; ///< Owned, not owned, selected.
    Ref<Object> lockImg, soldImg, reachImg;

protected:
    /// Takes the pack, its words and its price; the look is left to the cell.
    void Show(const EnvironmentPack& pack, bool isReachToRevenue);
    bool Owned() const;
    void OwnedLook(bool selectable);
    /// The price's own ground is left to the cell.
    void ForSaleLook();

    EnvironmentPack _envPack;
};

} // namespace Quillmont
