// The to-do list: one quest list as rows, its chest row, and the chest's reward window.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/quests/QuestChest.h"
#include "game/quests/QuestDeffination.h"
#include "game/quests/QuestPay.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class DailyQuestPopup;
class LocalizationTextMeshProComponent;
struct ADAvailableEvent;

/// The tile of a row of one rarity.
struct DifficultySpriteData {
    DifficultyType type{};
    ShapeStyle sprite;
};

/// One quest of the to-do list: open (progress, and adverts that skip it), finished (claimed free), claiming (its
/// icons fly) or claimed.
class QuestItemView final : public Component {
public:
    void Initialize(std::shared_ptr<QuestDeffination> shown, const ShapeStyle& sprite);
    void SetComplete(std::shared_ptr<QuestDeffination> shown);
    void SetRewardClaimButtonIntractable(bool isCollected);
    void SetAdAmount(bool punch);
    void OnClaimButtonClick();
    void OnClickADButton();
    void MakeDecisionAfterAD();
    void OnClaimButtonAdsClick();
    void UpdateQuestView();
    const std::shared_ptr<QuestDeffination>& Quest() const { return quest; }
    bool IsClaiming() const { return _claiming; }
    /// Pays at once what the claim still owes, as when the window closes before the icons land.
    void PayOwed();

    Ref<LocalizationTextMeshProComponent> description;
    Ref<Text> progressvalue;
    Ref<Image> fillImage;
    Ref<Button> claimButton;
    Ref<Button> adButton;
    Ref<Image> bGField; ///< The row itself, tinted by its state.
    Ref<Image> tile;    ///< Behind the icon, in the rarity's look.
    Color defaultColor = Color::Hex(0xFFFFFF);
    Color claimColor = Color::Hex(0xE4F8D2);
    Ref<DailyQuestPopup> daily;
    Ref<Object> gemObj, cashObj, ticketObj;
    Ref<Text> gemtxt, cashtxt, tickettxt;
    Ref<Object> completeImg;
    Ref<Object> progressBar;
    Ref<Object> button; ///< Holds both buttons.
    Ref<Image> iconImg;
    int adsIndex = 0;
    Ref<Text> adAmountTxt;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override { CheckIsDone(); }
    void CheckIsDone();
    void ShowCommon();
    void ActiveAdButton(const ADAvailableEvent& news);
    /// Stores the claim and its debt in the frame of the tap, then lets the icons fly.
    void Claim(PurchaseType paidWith);
    Routine ClaimRoutine();
    void FinishClaim();

    std::shared_ptr<QuestDeffination> quest;
    ListenerId _onComplete = ListenerId::None;
    bool _claiming = false;
    bool _paid = false;
};

/// The chest that the list's experience leads to.
class QuestChestItem final : public Component {
public:
    void Initialized(const QuestChestData& data, int currentxp, bool canGetChest, Ref<DailyQuestPopup> popup);

    Ref<Image> chestIcon;
    Ref<Image> filler;
    Ref<Text> progressTxt;
    Ref<Button> chestBtn;
    Ref<Object> blockerPanel; ///< Shows that the chest can be opened.
    Ref<Animator> anim;

private:
    void Open();

    std::optional<QuestChestData> _data;
    Ref<DailyQuestPopup> _popup;
};

/// Shows one quest list at a time; finished quests first, claimed ones last.
class DailyQuestPopup final : public WindowWithResult<> {
public:
    static constexpr int kShownLists = 2; ///< The third office's list is never shown.
    /// The notebook stands a little back from the screen's edges.
    static constexpr float kPanelScale = 0.93f;

    DailyQuestPopup() { grownScale = kPanelScale; }

    /// Opens on the second office's list there, and on the first list elsewhere.
    void Initialized();
    void TabClick(int index);
    /// Shows the next chest of the list, or hides the row after the last.
    void UpdateChestViewData();
    /// Makes it the last row, claimed.
    void SetItemComplete(QuestItemView& row);
    void ClosePanel() override;
    int ShownTab() const { return _tabIndex; }

    Template questItem; ///< A row.
    Ref<Object> parent; ///< Holds the rows.
    Ref<QuestChestItem> questChestItem;
    Ref<Object> todoTasksObj; ///< Goes with the chest row.
    std::vector<std::shared_ptr<QuestDeffination>> questCollectedList, questList;
    std::array<Ref<Object>, kShownLists> tabImg; ///< The look of a chosen tab.
    std::array<DifficultySpriteData, 4> diffBackImg;
    std::vector<Ref<QuestItemView>> poolList;
    Ref<CurrencyAnim> cAnim;

private:
    void OnClose() override;
    QuestItemView& TakeRow();
    void MoveLast(QuestItemView& row);
    const ShapeStyle& SpriteOf(DifficultyType type) const;

    int _tabIndex = -1;
};

/// Opens a chest: its currencies fly, and it pays once they have landed.
class QuestChestRewardPopup final : public WindowWithResult<> {
public:
    void FillPopup(const QuestChestData& chest);
    void ClaimClick();
    /// A chest with a skin shows it; this dresses the manager in it, and closes.
    void ClaimSkinClick();
    void ClosePopup() { ShrinkPanel(); }
    void ClosePanel() override { ClosePopup(); }

    bool hasSkin = false;
    Ref<LocalizationTextMeshProComponent> title; ///< The chest's name, if it has a text.
    Ref<Image> icon;
    Ref<Object> cash, gem, ticket;
    Ref<Text> cashTxt, gemTxt, ticketTxt;
    Ref<Image> skinImg;
    Ref<Object> skinPanel;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> titleAnim, iconAnim, buyAnim;
    Ref<Button> claimBtn;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnClose() override;
    std::vector<Ref<Object>> ActiveRows() const;
    Routine Reveal();
    Routine Flight();
    Routine SkinReveal();
    void PayOwed();

    std::optional<QuestChestData> _chest;
    bool _claimed = false;
    bool _paid = false;
};

/// The badge of the HUD's to-do button: how many quests wait to be claimed.
class MissionButton final : public Component {
public:
    void UpdateMissionNotification(int count);

    Ref<Object> notification_GO;
    Ref<Text> notification_text;

private:
    void OnEnabled() override;
};

namespace WindowHelper {
Ref<DailyQuestPopup> ShowDailyQuestPopup(WindowShowType rule);
void ShowQuestChestRewardPopup(WindowShowType rule, const QuestChestData& questChest);
} // namespace WindowHelper

} // namespace Quillmont
