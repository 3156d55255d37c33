/*
 * Shows and hides the buttons around the play area and opens the windows behind them. Other code
 * raises shared notifications to switch single buttons, and the panel answers them while it is
 * enabled; boss events switch the whole group. Changes of the group and of the shop button first
 * wake the layout for a moment, so that the buttons can be rearranged. The homepage and this panel
 * answer the same event in opposite ways, so one gives way to the other.
 */
#include "game/hud/MainPanel.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/quests/DailyQuestPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/windows/WindowHelper.h"
#include "packages/utility/Timer.h"

namespace Quillmont {
namespace {

constexpr float kLayoutSeconds = 0.2f;
constexpr float kRevealSeconds = 0.3f;

struct Hooks {
    Notification<bool> map, todo, leaderBoard, shop, custom, layout;
};

} // namespace

Notification<bool>& MainPanel::ActiveMapBtns() {
    return Runtime::Get<Hooks>().map;
}

Notification<bool>& MainPanel::ActiveInitBtns() {
    return Runtime::Get<Hooks>().todo;
}

Notification<bool>& MainPanel::ActiveLeaderBoardBtn() {
    return Runtime::Get<Hooks>().leaderBoard;
}

Notification<bool>& MainPanel::ActiveShopBtn() {
    return Runtime::Get<Hooks>().shop;
}

Notification<bool>& MainPanel::ActiveCustomBtn() {
    return Runtime::Get<Hooks>().custom;
}

Notification<bool>& MainPanel::ActiveMissionBtn() {
    return Runtime::Get<Hooks>().layout;
}

void MainPanel::OnEnabled() {
    WhileEnabled(ActiveMapBtns(), &MainPanel::EnbaleMapButton);
    WhileEnabled(ActiveInitBtns(), &MainPanel::EnbaleInitBtns);
    WhileEnabled(ActiveLeaderBoardBtn(), &MainPanel::EnableLeaderBtn);
    WhileEnabled(ActiveCustomBtn(), &MainPanel::CustomBtnState);
    WhileEnabled(ActiveShopBtn(), &MainPanel::EnableShopButton);
    WhileEnabled(ActiveMissionBtn(), &MainPanel::EnableMissionBtn);
    // The quest button is optional.
    if (QuestButton) WhileEnabled(QuestButton->Get<Button>().onClick, &MainPanel::OnQuestButtonClick);

    WhileEnabled(ComingBossEvent::OnExecute(), &MainPanel::HideBtns);
    WhileEnabled(ComeBackBossEvent::OnExecute(), &MainPanel::ShowBtns);
    // The mission bar is hidden while a minigame runs. The ancient book's events below switch the
    // same bar, and the last event decides.
    WhileEnabled(MinigameBarEvent::OnExecute(),
                 [this](const MinigameBarEvent& minigame) { SetShown(missionBar, !minigame.start); });
    WhileEnabled(EditAncientBook::OnExecute(), [this] { SetShown(missionBar, false); });
    WhileEnabled(AncientBookMinigameEnd::OnExecute(), [this] { SetShown(missionBar, true); });
}

void MainPanel::OnFirstFrame() {
    // Not WhileEnabled: the handler deactivates this very object, and the subscription would end
    // with it, so the event that brings the panel back would go unheard.
    Listen(HomePageButtonClickEvent::OnExecute(),
           [this](const HomePageButtonClickEvent& homePage) { Self().SetActive(!homePage.active); });
    Window::OnFirstFrame();
    currentOfficeNameInMap = NameOf(OfficeManager::Load().GetCurrentOffice()->OfficeNameInMap);
}

void MainPanel::OnQuestButtonClick() {
    // A successful request is not taken as proof: the log says "opened" only if the window is also
    // showing.
    const bool shown = WindowHelper::ShowDailyQuestPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING) &&
                       WindowController::IsDialogShowing(WindowType::DailyQuestPopup);
    Log::Info(shown ? "The to-do list opened" : "The to-do list gave way to another window");
}

void MainPanel::OpenSettingPanel() {
    WindowController::ShowDialogAsync(WindowType::SettingPopup, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

void MainPanel::OpenLeaderBoard() {
    WindowHelper::ReportOpening("Open leaderBoard_By_Button");
    WindowController::ShowDialogAsync(WindowType::LeaderBoardPopup, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

// Both names are stored before the loading window is requested: the map as the office to go to,
// and this office's name on the map as the current one. Unlike the other buttons, this one
// replaces a window that is already showing.
void MainPanel::OpenMap() {
    Simulation::Schedule<ChangeOfficeEvent>();
    PlayerprefManager::SetOfficeName(mapScene);
    PlayerprefManager::SetCurrentOfficeName(currentOfficeNameInMap);
    WindowHelper::ReportOpening("Open Map Scene By MapButton");
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::REPLACE_CURRENT);
}

void MainPanel::OpenShop() {
    WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, 0);
}

// Stacks the shop over the current window, where OpenShop would give way to it. Returns false if
// no shop came up.
bool MainPanel::OpenShopOnTop() {
    return bool(WindowHelper::ShowShopPopupObject(WindowShowType::STACK, 0));
}

void MainPanel::CloseShopOnTop() {
    const Ref<ShopPopup> shop = WindowHelper::GetShopPopup();
    if (!shop) return;
    // The shop's object is hidden directly, without going through WindowController.
    shop->Self().Hide();
    const Ref<CanvasGroup> found = shop->Self().Find<CanvasGroup>();
    CanvasGroup& group = found ? *found : shop->Self().Add<CanvasGroup>();
    // Leaves the hidden shop opaque and open to taps, so that a faded or blocked state does not
    // carry over to its next showing.
    group.alpha = 1;
    group.blocksPointer = true;
    Log::Info(fmt::format("(2) Changing Canvas alpha to {}", group.alpha));
}

void MainPanel::ShowBtns() {
    RefreshLayout();
    allBtns->Show();
}

void MainPanel::HideBtns() {
    RefreshLayout();
    allBtns->Hide();
}

// The plus buttons on the currency bars follow the shop button, so the bars must exist when this
// is called.
void MainPanel::EnableShopButton(bool shown) {
    RefreshLayout();
    SetShown(shopBtn, shown);
    CurrencyBarsCanvas::Instance()->SetBtnsShown(shown);
}

// The layout group works for 0.2 s and is then switched off, after which the buttons keep their
// places. Callers change the buttons right after this call, while it is still on.
void MainPanel::RefreshLayout() {
    btns->SetEnabled(true);
    Timer::Schedule(*this, kLayoutSeconds, [this] { btns->SetEnabled(false); });
}

void MainPanel::SetShown(Ref<Object> object, bool shown) {
    // A repeated request must not replay the reveal, and a missing object is allowed.
    if (!object || object->IsActive() == shown) return;
    object->SetActive(shown);
    // Grows from 0 to 1 with a slight overshoot, in real time, so it also plays while the game
    // stands still. Hiding has no animation.
    if (shown) Tween::Scale(object->SetLocalScale(0), 1, kRevealSeconds).Ease(Ease::OutBack).Unscaled();
}

void HomepageController::OnEnabled() {
    WhileEnabled(HomePageButtonClickEvent::OnExecute(),
                 [this](const HomePageButtonClickEvent& homePage) { homePageObject->SetActive(homePage.active); });
}

} // namespace Quillmont
