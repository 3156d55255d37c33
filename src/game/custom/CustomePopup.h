// The customisation window: the decor packs' cells, the preview, and the buy and use buttons; and its floor ring.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"

#include "game/custom/PackCell.h"
#include "game/zones/WindowRingZone.h"
#include "packages/windows/Popup.h"

namespace Quillmont {

class ButtonHighlighter;

/// One cell of the window: a pack with its picture, its price, and whether it is owned or in use.
class EnvironmentItem final : public PackCell {
public:
    void Initialized(const EnvironmentPack& pack, bool isReachToRevenue);
    void SoldPack();
    void CurrentPack();
    void NormalPack();
    /// Tells the window that this cell was chosen.
    void ClickPack();

    Ref<Object> selected, getFreeObj;
    Ref<Object> tutPoint; ///< Where the introduction's hand points.
};

/// Picks the decor. A press that buys or changes the decor closes the window, and the window takes no other press
/// from then on, so that nothing is paid twice.
class CustomePopup final : public WindowWithResult<int> {
public:
    CustomePopup() { enableEscape = true; }

    void EnvironmentBtn();
    void BuyEnvironmentBtnClick();
    void ChangeEnvironment();
    void ClosePanel() override;
    /// Index 0 opens the decor tab; others do nothing.
    void SetDefaultTab(int index);
    void SetEnvironmentPacks();
    /// Whether the balance covers the price; true for `Free`.
    static bool canPurchase(const PurchaseData& pData) { return CosmeticPurchase::CanAfford(pData); }

    Ref<Image> previewIcon;
    Ref<Object> environmentObj;
    Ref<Button> buyEnvironmentBtn, selectEnvironmentBtn;
    Ref<Text> buyPriceTxt;
    Ref<Image> buyPriceIcon;
    std::vector<Ref<EnvironmentItem>> environmentList;
    Sprite defaultIcon;
    Ref<ButtonHighlighter> buttonHighlighter;
    Ref<Button> closeBtn;
    Ref<Object> hand;    ///< Points at the first cell during the introduction.
    Ref<Object> buyHand; ///< Then at the buy button.

private:
    void OnEnabled() override;
    /// Takes down the skin figures that a cell of this window may have put up.
    void OnDisabled() override;
    /// The introduction: only the first cell, and then the buy button, take a tap.
    void ChangeEnvironment_Mission();
    void NextStep();
    void PurchaseBtn_Mission();
    void HoldBackOthers();
    static bool InIntroduction();
    void SelectEnvironmentPack(const SelectedEnvironmentPackEvent& message);
    /// The pack of the cell last chosen; null when none is.
    const EnvironmentPack* Selected() const;

    bool _decided = false; ///< A buy or a change was pressed: the window is on its way out.
    int _step = -1;        ///< Of the introduction: 0 the first cell is to be tapped, 1 the buy button; -1 none.
};

/// The decor's introduction on the HUD: its card opens the window, which leads on to the first purchase.
class CustomOnBoard final : public Component {
public:
    void EndCommandGameFlow();
    void HidePopup() { Self().Hide(); }
};

/// The floor ring that opens the customisation window at a tab, once the decor's introduction is over and while no
/// fever runs.
class ShowJoyPackZone final : public WindowRingZone {
public:
    bool collidePermission = true;
    int tabIndex = 0;

    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override;

private:
    bool Allowed() const;
    void Open() override;
};

namespace WindowHelper {
Ref<CustomePopup> ShowCustomPopup(WindowShowType rule);
}

} // namespace Quillmont
