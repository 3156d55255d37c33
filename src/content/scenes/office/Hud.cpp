#include "content/scenes/office/Hud.h"

#include "content/templates/Stacks.h"
#include "game/hud/FeedBackManager.h"
#include "packages/particles/ParticleFlow.h"

#include "content/scenes/office/Quests.h"
#include "content/scenes/office/Shop.h"
#include "content/windows/DayWindows.h"
#include "content/windows/Kit.h"
#include "content/windows/OfferWindows.h"
#include "content/windows/QuestWindows.h"
#include "engine/render/Light.h"
#include "game/day/DailyRewards.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/hud/MainPanel.h"
#include "game/notices/InternetConnectionChecker.h"
#include "game/notices/Updates.h"
#include "game/quests/DailyQuestPopup.h"

namespace Quillmont {
namespace {

constexpr float kMargin = 10;
constexpr Vec2 kBarSize{154, 47};
constexpr float kBarStep = 176;
constexpr Vec2 kButtonSize{57, 60};
constexpr float kButtonGap = 6;
constexpr float kFirstButtonY = 68;
constexpr float kPlusSize = 44;
constexpr float kAmountGap = 8; ///< Between the amount and the "+", wider than the text's outline.

/// The places down the right side, from the top. Buttons without one, which come and go, are lined up below them
/// with no gap.
enum class Cell { Settings, ToDo, LeaderBoard, Shop, Map, Daily, FirstFree };

/// How far what a cell's button carries stands out above and below it. A badge stands out to the side as well, and
/// needs no room of its own.
float OverhangOf(Cell cell) {
    return cell == Cell::Daily ? kDailyPillOverhang : 0;
}

/// Each cell takes its button and what stands out of it, and the same gap parts each from the next, on every screen.
Place PlaceOf(Cell cell) {
    float top = kFirstButtonY + OverhangOf(cell);
    for (int above = 0; above < int(cell); ++above) top += kButtonSize.y + 2 * OverhangOf(Cell(above)) + kButtonGap;
    return Place::TopRight(kMargin, top, kButtonSize.x, kButtonSize.y);
}

/// Returns the icon, which rewards fly to. Its "+" opens the shop.
Object& AddBar(CurrencyBarsCanvas& canvas, RevenueType type, const std::string& name,
               void (CurrencyBarsCanvas::*openShop)()) {
    const float x = kMargin / 2 + (float(type) - 1) * kBarStep;
    Image& face =
        AddShape(canvas.bgBars, name + "Bar", Place::Top(x, kMargin, kBarSize.x, kBarSize.y), Theme::Get().counter);
    auto& view = face.Self().Add<RevenueItemView>();
    view.type = type;
    // The amount ends a gap before the "+" begins, and long amounts shrink into it, so that neither language writes
    // under it.
    view.currentTxt =
        AddText(face, "amount", Place::Fill(38, 2, kPlusSize - 6 + kAmountGap, 5), "", Theme::Get().price.Sized(26));
    canvas.bars.emplace_back(view);
    Button& plus =
        Kit::AddIconButton(face, "plus", Place::Right(-6, 0, kPlusSize, kPlusSize), Sprite("plus"), Tone::Green);
    plus.onClickAuthored.Add(canvas, openShop);
    canvas.plusBtns.emplace_back(plus.Self().Hide());
    return AddImage(face, "icon", Place::Left(-14, 1, 52, 52), Sprite(name)).Self();
}

void AddCurrencyBars(const MainPanel& panel, OfficeModel& model) {
    auto& canvas = AddRect(panel, "currencies").Self().Add<CurrencyBarsCanvas>();
    canvas.bgBars = AddRect(canvas, "bars").Self();
    model.cashPos = AddBar(canvas, RevenueType::moneycurrency, "cash", &CurrencyBarsCanvas::OpenShop);
    model.gemPos = AddBar(canvas, RevenueType::gemcurrency, "gem", &CurrencyBarsCanvas::OpenShop_GemPart);
    model.ticketPos = AddBar(canvas, RevenueType::skipitcurrency, "ticket", &CurrencyBarsCanvas::OpenShop_TicketPart);
}

Object& AddMenuButton(MainPanel& panel, std::string name, Cell cell, const char* icon, void (MainPanel::*open)()) {
    Button& button = Kit::AddIconButton(panel.allBtns, std::move(name), PlaceOf(cell), Sprite(icon));
    button.onClickAuthored.Add(panel, open);
    button.Self().Add<MarkerObstacle>();
    return button.Self();
}

/// Hidden until a mission reveals it; its badge counts the quests that wait to be claimed.
void AddToDoButton(MainPanel& panel) {
    panel.missionBtn = AddRect(panel.allBtns, "todo", PlaceOf(Cell::ToDo)).Self().Hide();
    Button& button = Kit::AddIconButton(panel.missionBtn, "button", Place::Fill(), Sprite("todo"));
    button.Self().Add<MarkerObstacle>();
    panel.QuestButton = button.Self();
    AddQuestBadge(button);
}

FeedBackManager::Labels AddLabels(Object& canvas, const Data& look) {
    FeedBackManager::Labels labels;
    const auto at = look.Get<Vec2>("at");
    const TextStyle style{.size = look.Get<float>("size"), .outline = look.Get<Color>("outline"), .outlineWidth = 4};
    for (int i = 0; i < look.Get<int>("count"); ++i) {
        RectTransform& holder = AddRect(canvas, look.Get<std::string>("name"), Place::Center(at.x, at.y, 240, 60));
        Text& text = AddText(holder, "label", Place::Fill(), "", style);
        text.blocksPointer = false;
        auto& label = text.Self().Hide().Add<TokenCollectFeedback>();
        label._tokenText = text;
        label.finalPosition = look.Get<float>("rise");
        labels.push_back(label);
    }
    return labels;
}

FeedBackManager& AddCollectLabels(Object& root) {
    const Data looks = Data::Load("data/CollectLabels.json");
    AddScreenCanvas(root, -1);
    auto& manager = root.Add<FeedBackManager>();
    manager.listCashTokenCollect = AddLabels(root, looks["cash"]);
    manager.listGemTokenCollect = AddLabels(root, looks["gems"]);
    return manager;
}

} // namespace

void BuildHud(OfficeScene& scene) {
    auto& panel = scene.root.AddChild("hud").Add<MainPanel>();
    AddScreenCanvas(panel.Self());
    panel.enableEscape = false;
    scene.model.mainPanel = panel;
    AddCurrencyBars(panel, scene.model);

    panel.allBtns = AddRect(panel, "buttons").Self();
    panel.settingBtn = AddMenuButton(panel, "settings", Cell::Settings, "gear", &MainPanel::OpenSettingPanel);
    panel.leaderBoardBtn =
        AddMenuButton(panel, "leaderboard", Cell::LeaderBoard, "trophy", &MainPanel::OpenLeaderBoard).Hide();
    AddToDoButton(panel);
    panel.shopBtn = AddMenuButton(panel, "shop", Cell::Shop, "shop", &MainPanel::OpenShop).Hide();
    panel.mapBtn = AddMenuButton(panel, "map", Cell::Map, "map", &MainPanel::OpenMap).Hide();
    // Shown from the start: the day counts from the first minute.
    AddDailyStatus(scene.root, panel, PlaceOf(Cell::Daily));
    scene.root.AddChild("dailyRewards").Add<DailyRewardsManager>();
    panel.btns =
        AddColumn(panel.allBtns, "more", PlaceOf(Cell::FirstFree), {.spacing = kButtonGap, .alignment{0.5f, 1}});
    BuildShop(scene);
    BuildUpgradeOffers(scene);
    BuildQuests(scene);
}

void AddCollectFeedback(OfficeScene& scene) {
    scene.model.particleFlow = AddFlow(scene.root, kZero, "cash_collect", "collect");
    scene.model.feedBackManager = AddCollectLabels(scene.root.AddChild("collected"));
}

void BuildDeviceChecks(OfficeScene& scene) {
    Object& object = scene.root.AddChild("deviceChecks");
    object.Add<InAppUpdateController>();
    auto& checker = object.Add<InternetConnectionChecker>();
    checker.dirLight = scene.root.FindInChildren<Light>();
    checker.joyStick = scene.root.FindInChildren<Joystick>(Hidden::Include)->Self().Parent();
}

} // namespace Quillmont
