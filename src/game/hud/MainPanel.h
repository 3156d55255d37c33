#pragma once

#include "game/Quillmont.h"
#include "packages/windows/Window.h"

namespace Engine {
class LayoutGroup;
}

namespace Quillmont {

class MoodStatus;

/// The HUD of an office: the menu buttons, which missions reveal one by one, and the mission bar.
class MainPanel final : public Window {
public:
    // Raised with whether a button is to be shown. A button that the office does not have is skipped.
    static Notification<bool>& ActiveMapBtns();
    static Notification<bool>& ActiveInitBtns();
    static Notification<bool>& ActiveLeaderBoardBtn();
    static Notification<bool>& ActiveShopBtn();
    static Notification<bool>& ActiveCustomBtn();
    /// Only lines the buttons up again, whatever the flag.
    static Notification<bool>& ActiveMissionBtn();

    /// Opens the to-do list; bound to `QuestButton` while the panel is enabled.
    void OnQuestButtonClick();
    void OpenSettingPanel();
    void OpenLeaderBoard();
    void OpenMap();
    void OpenShop();
    /// Opens the shop on top of the HUD, unseen, to have it ready; false, with nothing done, if it has no window.
    bool OpenShopOnTop();
    void CloseShopOnTop();

    void ShowBtns();
    void HideBtns();
    void DailyBtnState(bool shown) { SetShown(dailyBtn, shown); }
    void QuestBtnState(bool shown) { SetShown(QuestButton, shown); }
    void CustomBtnState(bool shown) { SetShown(customBtn, shown); }
    void RewardCollectionBtnState(bool shown) { SetShown(rewardsCollectionBtn, shown); }

    Ref<Object> allBtns;
    Ref<LayoutGroup> btns; ///< Lines up those buttons that have no place of their own.
    Ref<Object> settingBtn;
    Ref<Object> leaderBoardBtn;
    Ref<Object> missionBtn; ///< Holds `QuestButton`.
    Ref<Object> QuestButton;
    Ref<Object> mapBtn;
    Ref<Object> shopBtn;
    Ref<Object> customBtn;
    Ref<MoodStatus> moodStatus; ///< The staff's mood, shown once the joy room opens.
    Ref<Object> dailyBtn;
    Ref<Object> rewardsCollectionBtn;
    Ref<Object> missionBar;
    std::string mapScene = "OfficeMap";

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void EnbaleMapButton(bool shown) { SetShown(mapBtn, shown); }
    void EnbaleInitBtns(bool shown) { SetShown(missionBtn, shown); }
    void EnableLeaderBtn(bool shown) { SetShown(leaderBoardBtn, shown); }
    void EnableMissionBtn() { RefreshLayout(); }
    void EnableShopButton(bool shown);
    void RefreshLayout();
    static void SetShown(Ref<Object> object, bool shown);

    std::string currentOfficeNameInMap;
};

/// Shows the home page while the HUD gives way to it.
class HomepageController final : public Component {
public:
    Ref<Object> homePageObject;

private:
    void OnEnabled() override;
};

} // namespace Quillmont
