// The locker room: its window, where staff skins are picked, bought and worn, and the floor zone that opens it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/skins/Skins.h"
#include "game/stacks/Zone.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class ButtonHighlighter;
class LocalizationTextMeshProComponent;
class LockerroomPopup;
class PlayerMovementController;

/// What a skin's cell shows of it: its picture, and whether it is owned, worn or locked.
class SkinCell : public Component {
public:
    void NormalPack();
    void SoldPack();
    void CurrentPack();
    void SelectPack();
    /// The lock's cover takes the tap, and nothing comes of it.
    void LockClick() {}
    const std::shared_ptr<SkinPack>& Pack() const { return _pack; }

    SkinType type = SkinType::None;
    Ref<Image> backIcon;
    std::array<Color, 3> backColours; ///< Normal, selected, sold.
    Ref<Image> icon;
    Ref<Button> btn;
    Ref<Object> selectedImage; ///< The skin is worn.
    Ref<Object> selectImage;   ///< The skin is owned; a cell may have no such mark.
    Ref<Object> lockObj;

protected:
    /// Takes the skin and shows its state.
    void Show(std::shared_ptr<SkinPack> pack, bool isLock);

    std::shared_ptr<SkinPack> _pack;
};

/// One skin's cell in the locker window, with its price.
class LockerItem final : public SkinCell {
public:
    void Initialize(LockerroomPopup& window, std::shared_ptr<SkinPack> pack, bool isLock);
    void SetCost();
    /// Shows the skin in the window and tells the locker room that it was picked.
    void ClickPack();

    Ref<Image> typeImage;
    std::array<Sprite, 4> typeSprites; ///< Cash, ticket, gem, advert.
    Ref<Text> cost;
    Ref<Object> advertTxt; ///< Stands for the cost when an advert pays.
    Ref<Object> tutPoint;  ///< Where the introduction's hand points.
    Ref<LockerroomPopup> lockerroomPopup;
};

/// A skin's cell that needs no window: it shows no price, and a tap tells both the skin's previews and the locker
/// room which skin was picked.
class SkinItem final : public SkinCell {
public:
    void Initialize(std::shared_ptr<SkinPack> pack, bool isLock) { Show(std::move(pack), isLock); }
    void ClickPack();
};

/// A role's tab: shows that role's cells and the name of the skin it wears.
class CharacterSkinButton final : public Component {
public:
    void NextCharacter();

    SkinType type = SkinType::None;
    Ref<Object> skinPanel;               ///< This role's page of cells.
    Ref<Object> selected;                ///< The tab's lit look.
    std::vector<Ref<Object>> otherPages; ///< Hidden by this one.
    std::vector<Ref<Object>> otherTabsSelected;
};

/// Picks, buys and wears staff skins. A press that buys or wears a skin closes the window, and the window takes no
/// press from then on, so that nothing is charged twice.
class LockerroomPopup final : public WindowWithResult<int> {
public:
    LockerroomPopup() { enableEscape = false; }

    void BuySkinBtnClick();
    void ChangeSkin();
    void ClosePopup();
    void ClosePanel() override { ClosePopup(); }
    void SetSkinPacks();
    void SetSkinName(const std::string& entry);
    void GetActiveSkinName(SkinType type);
    void HideSkinButtons() { Buttons({}); }
    /// What closing gives back: the usual camera, the HUD's buttons and the player's control. Also for a window
    /// that could not be shown.
    static void ReturnPlayer();

    Ref<Object> managerIcon, helperIcon, waiterIcon;
    Ref<Object> skinNamePanel;
    Ref<LocalizationTextMeshProComponent> skinName;
    Ref<SkinObjectController> stage; ///< A figure per role, wearing the skin looked at.
    std::vector<Ref<LockerItem>> managerSkinList, helperSkinList, waitressSkinList, maidSkinList;
    Ref<Button> buySkinWithCashBtn, buySkinWithGemBtn, buySkinWithADBtn, buySkinWithTicketBtn, selectSkinBtn;
    Ref<Button> currentSkinBtn;
    Ref<Text> cashPriceTxt, gemPriceTxt, ticketPriceTxt;
    Ref<Button> closeBtn;
    Ref<ButtonHighlighter> cashButtonHighlighter, gemButtonHighlighter;
    Ref<Object> hand, hand2, buyHand; ///< The introduction's: on the first cell, the manager tab and the buy button.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnClose() override;
    void LockerRoomInit();
    void SelectPack(const SelectedSkinPackLockerRoom& picked);
    void buySkin();
    void Buttons(std::initializer_list<Ref<Button>> shown);
    std::shared_ptr<SkinPack> Picked() const;
    std::vector<Ref<LockerItem>>& Cells(SkinType type);

    // The introduction of the first manager skin: the manager tab, then cell 0, then its buy button.
    void ChangeSkin_Mission();
    void ManagerTab_Mission();
    void NextStep();
    void PurchaseBtn_Mission();
    void HoldBack();
    void LetGo(); ///< Undoes `HoldBack`.
    bool Introducing() const { return _step >= 0; }

    bool _decided = false; ///< A buy or a wear was pressed, or an advert for one is playing.
    int _step = -1;        ///< Of the introduction: 0 the manager tab, 1 cell 0, 2 the buy button; -1 none.
};

/// The locker room's floor zone. The player is walked to `targetPoint`, the room's camera takes the view, and the
/// window opens a second later.
class ShowSkinZone final : public Zone {
public:
    Ref<Object> targetPoint;

    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

private:
    void OnFirstFrame() override;
    Routine Open();

    Ref<PlayerMovementController> player;
};

namespace WindowHelper {
Ref<LockerroomPopup> ShowLockerRoomPopup(WindowShowType rule);
}

} // namespace Quillmont
