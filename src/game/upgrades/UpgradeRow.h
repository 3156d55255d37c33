#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/localization/ImageIDs.h"
#include "game/upgrades/LevelTables.h"
#include "packages/windows/MyButton.h"

namespace Quillmont {

class ArrowAnimation;
class LocalizationImageComponent;
class LocalizationTextMeshProComponent;
struct ADAvailableEvent;

/// What the buttons of a row do.
struct RowActions {
    std::function<void()> cash, advert, ticket;
};

/// Shows one upgrade: its level as text and stars, and the buttons that buy the next one. It takes no payment itself.
class UpgradeRow : public Component {
public:
    static constexpr int kThemeCount = 4;

    /// With one star for each level that can be bought.
    void ShowPlain(const LevelOffer& offer, const RowActions& actions);
    /// With a new theme after each full set of stars. On a first fill the full set is not lingered on.
    void ShowThemed(const LevelOffer& offer, const RowActions& actions, bool initialTime);
    /// Sold for cash and for an advert, side by side.
    void ShowDeskItem(const TableItemDataUpgradeModel& table, int level, const RowActions& actions);
    /// Like a plain row, but it takes no tickets, and cash only from a player who has enough.
    void ShowWorkerSpeed(const LevelOffer& offer, const RowActions& actions);
    /// No buttons and no stars.
    void ShowNotForSale();

    void SetButtonsInteractable(bool interactable);
    void AdFillButton(bool active) { ad->SetIntractable(active); }

    Ref<Text> lvlText;
    Ref<Image> icon;
    Ref<MyButton> price, ad, ticket; ///< The first has a `ButtonHighlighter`.
    std::vector<Ref<Object>> emptyImgList;
    std::vector<Ref<Image>> fillImgList; ///< One on each empty star, with an animator.
    Ref<Object> maxObj;
    Ref<ArrowAnimation> arrowAnim;

    // For themed rows
    Ref<LocalizationImageComponent> backImg;
    ImageIDs firstTheme{}; ///< The backgrounds of the other themes follow it.
    Ref<Image> levelImg;
    Ref<LocalizationTextMeshProComponent> tierText; ///< Names the theme, in the colour of its badge. May be absent.
    std::array<Sprite, kThemeCount> starOn;
    std::array<Color, kThemeCount> levelback;
    int fillFrameCount = 5; ///< Stars to a theme.

private:
    void OnEnabled() override;
    void ActiveAdButton(const ADAvailableEvent& news);

    void ShowOffer(const LevelOffer& offer, const RowActions& actions);
    void BindAdvert(const UpgradeLabels& labels, const RowActions& actions);
    void HideButtons();
    void CheckTicket(int num);
    void ShowUpgradeAnim();

    void SetLevel(int lvl, int max);
    void SetLevelFilled(int lvl, bool initialTime);
    void ShowNextTheme(int nextIndex, float seconds);
    void SetTheme(int index);
    void LightStars(int count);
    void PlayStar(int index);

    RoutineHandle _themeChange;
};

/// A row of the helper and supply windows.
class UpgradeItem final : public UpgradeRow {
    void OnFirstFrame() override { AdFillButton(true); }
};

class ManagerUpgradeItem final : public UpgradeRow {};
class VendingMachineUpgradeItem final : public UpgradeRow {};

} // namespace Quillmont
