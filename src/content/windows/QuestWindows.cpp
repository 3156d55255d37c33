/*
 * Builds the daily quest window, the window for a chest's rewards and the introduction of the
 * HUD's to-do button, and registers both windows with sample content. The builders create the
 * widgets and store them in the fields of the popup, row and chest components, which work with
 * them from then on. Quest rows are not built with the window: the popup gets a recipe for them
 * and a parent to put them in. The samples write to the quest service and the saved progress
 * before they fill the list.
 */
#include "content/windows/QuestWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/motion/Animator.h"
#include "engine/ui/ScrollView.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/missions/OnBoardPanels.h"
#include "game/quests/DailyQuestPopup.h"
#include "game/quests/QuestManager.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr float kTabHeight = 54;
constexpr float kChestHeight = 104;
constexpr float kRowHeight = 112;
constexpr float kRowGap = 8;
constexpr float kListWidth = Kit::kWindowWidth - Kit::kWindowTrim.x;
constexpr float kTileSize = 72;
constexpr float kTextStart = 92;
constexpr Vec2 kButton{104, 70};
constexpr float kBarWidth = 112;
constexpr float kBadgeWidth = 62;
// Four rows with a gap above, between and below them: 4 * (112 + 8) + 8 = 488.
constexpr float kListHeight = 4 * (kRowHeight + kRowGap) + kRowGap;
// Tabs, chest row and list with a gap between them, plus what the window's frame takes.
// BuildDailyQuestPopup adds up the same heights to find the list's top, so a new part must go into
// both sums. The total should stay within kTallestPopup.
constexpr float kWindowHeight = Kit::kWindowTrim.y + kTabHeight + Kit::kGap + kChestHeight + Kit::kGap + kListHeight;
constexpr float kChestWindowHeight = 560;
constexpr float kStageHeight = 220;

// BuildDailyQuestPopup reads this by index, once for each entry of diffBackImg, so it must not be
// shorter than that array.
constexpr std::pair<DifficultyType, Tone> kRarities[] = {{DifficultyType::Common, Tone::Teal},
                                                         {DifficultyType::Rare, Tone::Blue},
                                                         {DifficultyType::Epic, Tone::Violet},
                                                         {DifficultyType::Legendary, Tone::Orange}};

/// An icon and an amount, such as a quest's reward beside its progress.
std::pair<Ref<Object>, Ref<Text>> AddRewardBadge(UiParent parent, const char* icon) {
    const Theme& theme = Theme::Get();
    Image& pill = AddShape(parent, std::string(icon) + "Reward", Place::Sized(kBadgeWidth, 30), theme.counter);
    pill.blocksPointer = false;
    AddImage(pill, "icon", Place::Left(-4, 0, 30, 30), Sprite(icon));
    // Shrinks for the longer amounts, such as 1.50K.
    TextStyle amount = theme.tag.Sized(16);
    amount.smallestSize = 11;
    // Returns the whole pill besides its text, so that a row can hide the badge of a reward it
    // does not give.
    return {pill.Self(), AddText(pill, "amount", Place::Fill(22, 0, 2, 2), "", amount)};
}

QuestItemView& AddQuestRow(Object& root) {
    const Theme& theme = Theme::Get();
    Image& face = AddShape(root, "face", Place::Fill(), theme.row);
    auto& row = root.Add<QuestItemView>();
    row.bGField = face;
    const TileParts tile = Kit::AddTile(face, "tile", Place::Left(Kit::kGap, 0, kTileSize, kTileSize), {}, Tone::Teal);
    row.tile = tile.face;
    row.iconImg = tile.icon;

    // Keeps the button box and a gap on each side of it free, so that no text runs under the
    // buttons.
    const float textEnd = Kit::kGap + kButton.x + Kit::kGap;
    Text& name = AddText(face, "name", Place::Fill(kTextStart, 8, textEnd, 54), "",
                         theme.name.Sized(20).Aligned(TextAlign::Start).Wrapped());
    row.description = Localize(name);

    // In a row 112 high the name takes 8 to 58 and this strip 62 to 96.
    RectTransform& details = AddRect(face, "details", Place::Fill(kTextStart, 62, textEnd, 16));
    const BarParts bar = Kit::AddBar(details, "progress", Place::Left(0, 0, kBarWidth, 28), Tone::Green);
    row.progressBar = bar.track.Self();
    row.fillImage = bar.fill;
    row.progressvalue = bar.label;
    TextStyle label = bar.label.Style().Sized(17);
    label.smallestSize = 12;
    bar.label.SetStyle(label);
    // Packs the badges against the right end. All three together need 3 * 62 + 2 * 3 = 192 beside
    // the bar.
    const LayoutGroup& rewards =
        AddRow(details, "rewards", Place::Fill(kBarWidth + 16, 0, 0, 0), {.spacing = 3, .alignment{1, 0.5f}});
    std::tie(row.cashObj, row.cashtxt) = AddRewardBadge(rewards, "cash");
    std::tie(row.gemObj, row.gemtxt) = AddRewardBadge(rewards, "gem");
    std::tie(row.ticketObj, row.tickettxt) = AddRewardBadge(rewards, "ticket");

    // Claim and advert both fill this 104 by 70 box, so with both active one lies over the other.
    // `row.button` is the box itself, and hiding it hides the two together.
    RectTransform& buttons = AddRect(face, "buttons", Place::Right(Kit::kGap, 0, kButton.x, kButton.y));
    row.button = buttons.Self();
    const ButtonParts claim = Kit::AddButton(buttons, "claim", Place::Fill(), "", Tone::Green);
    Localize(claim.label, WordIDs::Claim);
    row.claimButton = claim.button;
    const ButtonParts advert = Kit::AddPriceButton(buttons, "advert", Place::Fill(), "0/1", Tone::Blue, Sprite("ad"));
    row.adButton = advert.button;
    row.adAmountTxt = advert.label;

    // Centred where the buttons stand: (104 - 60) / 2 = 22 in from the right edge of their box.
    const Image& done = AddShape(face, "done", Place::Right(Kit::kGap + 22, 0, 60, 60), theme.BarShape(Tone::Green));
    AddImage(done, "tick", Place::Fill(8), Sprite("check"));
    row.completeImg = done.Self().Hide();
    return row;
}

void AddTabs(DailyQuestPopup& popup, UiParent body) {
    const LayoutGroup& tabs =
        AddRow(body, "tabs", Place::TopBand(0, kTabHeight), {.spacing = Kit::kGap, .alignment{0.5f, 0.5f}});
    // One text for each shown list, so kShownLists must not pass 2. The width below is likewise
    // worked out for two tabs and one gap.
    constexpr const char* kTabTexts[] = {"ToDoTabOffice1", "ToDoTabOffice2"};
    for (int tab = 0; tab < DailyQuestPopup::kShownLists; ++tab) {
        const float width = (kListWidth - Kit::kGap) / 2;
        const TabParts parts =
            Kit::AddTab(tabs, fmt::format("tab{}", tab + 1), Place::Sized(width, kTabHeight - 4), "");
        Localize(parts.label, kTabTexts[tab]);
        // `tab` is captured by value, so that each button keeps its own index. A reference would
        // point to a loop variable that is gone by the time of the click.
        parts.button.onClickAuthored.Add(popup, [&popup, tab] { popup.TabClick(tab); });
        popup.tabImg[size_t(tab)] = parts.selected;
    }
}

void AddChestRow(DailyQuestPopup& popup, UiParent body) {
    const Theme& theme = Theme::Get();
    const float top = kTabHeight + Kit::kGap;
    Image& well = AddShape(body, "chest", Place::TopBand(top, kChestHeight), theme.well);
    auto& chest = well.Self().Add<QuestChestItem>();

    // The hint takes 10 to 52 of the row's 104, and the bar under it 58 to 88. Both end 120 or
    // more from the right edge, clear of the chest's stand, which takes up 110.
    RectTransform& hint = AddRect(well, "tasks", Place::Fill(Kit::kGap, 10, 120, kChestHeight / 2));
    AddLocalizedText(hint, "text", Place::Fill(), "ToDoChestHint",
                     theme.name.Sized(20).Aligned(TextAlign::Start).Wrapped());
    popup.todoTasksObj = hint.Self();
    const BarParts bar =
        Kit::AddBar(well, "progress", Place::Fill(Kit::kGap, kChestHeight - 46, 124, 16), Tone::Yellow);
    chest.filler = bar.fill;
    chest.progressTxt = bar.label;

    RectTransform& stand = AddRect(well, "open", Place::Right(14, 0, 96, 96));
    // Added before the chest icon, so that the rays lie behind it. They reach 6 past the stand on
    // each side.
    chest.blockerPanel = AddShape(stand, "shine", Place::Fill(-6),
                                  {.face = theme.ButtonShape(Tone::Yellow).face,
                                   .radius = ShapeStyle::kRound,
                                   .edge = Color{1, 1, 1, 0.6f},
                                   .pattern = ShapeStyle::Pattern::Rays})
                             .Self()
                             .Hide();
    // A full turn at an even speed ends where it began, so the repeat shows no jump.
    Tween::Spin(*chest.blockerPanel, {0, 0, -360}, 8).Ease(Ease::Linear).Loops(Tween::kForever);
    Image& icon = AddImage(stand, "chestIcon", Place::Fill(), Sprite("chest_wood"));
    chest.chestIcon = icon;
    chest.chestBtn = Kit::MakeButton(icon);
    // Keeps the chest in full colour while its button can't be pressed.
    chest.chestBtn->greysOut = false;
    chest.anim = stand.Self().Add<Animator>("pop_in");
    popup.questChestItem = chest;
}

void BuildDailyQuestPopup(Object& root) {
    auto& popup = root.Add<DailyQuestPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "ToDoList", kWindowHeight);
    AddTabs(popup, frame.body);
    AddChestRow(popup, frame.body);

    const float top = kTabHeight + Kit::kGap + kChestHeight + Kit::kGap;
    const Image& well = AddShape(frame.body, "quests", Place::Fill(0, top, 0, 0), Theme::Get().well);
    // Padding of 8 on each side leaves 472 of the 488, which is just four rows and the gaps
    // between them: 4 * 112 + 3 * 8.
    const ScrollView& list =
        AddScrollView(well, "list", Place::Fill(kRowGap), ScrollAxis::Vertical, {.spacing = kRowGap});
    popup.parent = list.content->Self();
    // The recipe for one row, run on a bare object. The RectTransform comes first, because the
    // row's face is placed to fill it.
    popup.questItem = {"questRow", [](Object& row) {
                           row.Add<RectTransform>().SetPlace(Place::Sized(kListWidth - 2 * kRowGap, kRowHeight));
                           AddQuestRow(row);
                       }};
    for (size_t rarity = 0; rarity < popup.diffBackImg.size(); ++rarity) {
        popup.diffBackImg[rarity] = {kRarities[rarity].first, Theme::Get().TileShape(kRarities[rarity].second)};
    }
    popup.cAnim = AddCurrencyAnim(popup);
}

std::pair<Ref<Object>, Ref<Text>> AddChestReward(UiParent row, const char* icon) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(row, icon, Place::Sized(140, 136), theme.row);
    AddImage(face, "icon", Place::Top(0, 8, 80, 80), Sprite(icon));
    return {face.Self(), AddText(face, "amount", Place::BottomBand(10, 40, 6), "", theme.heading)};
}

// The part below the stage has two versions: three reward cards with a claim button, or a panel
// with one skin and a button of its own.
void BuildChestRewardPopup(Object& root) {
    auto& popup = root.Add<QuestChestRewardPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "ChestRewardTitle", kChestWindowHeight);
    popup.title = frame.title;
    popup.titleAnim = frame.title.Self();
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(0, kStageHeight));
    popup.icon = AddImage(stage, "chestIcon", Place::Sized(190, 190), Sprite("chest_wood"));
    popup.iconAnim = popup.icon->Self();

    const LayoutGroup& rewards =
        AddRow(frame.body, "rewards", Place::TopBand(kStageHeight + 14, 136), {.spacing = Kit::kGap});
    std::tie(popup.cash, popup.cashTxt) = AddChestReward(rewards, "cash");
    std::tie(popup.gem, popup.gemTxt) = AddChestReward(rewards, "gem");
    std::tie(popup.ticket, popup.ticketTxt) = AddChestReward(rewards, "ticket");

    const ButtonParts claim = Kit::AddButton(frame.body, "claim", Place::Bottom(0, 6, 260, 76), "", Tone::Green);
    Localize(claim.label, WordIDs::Claim);
    claim.button.onClickAuthored.Add(popup, &QuestChestRewardPopup::ClaimClick);
    popup.claimBtn = claim.button;
    popup.buyAnim = claim.face.Self();

    // Covers the same area as the cards and the claim button and is added after them, so it lies
    // over them when shown. It starts hidden.
    const Image& skin = Kit::AddPanel(frame.body, "skin", Place::Fill(0, kStageHeight + 14, 0, 0));
    popup.skinImg = AddImage(skin, "picture", Place::Fill(12, 12, 12, 96));
    const ButtonParts take = Kit::AddButton(skin, "wear", Place::Bottom(0, 6, 260, 76), "", Tone::Green);
    Localize(take.label, WordIDs::Claim);
    take.button.onClickAuthored.Add(popup, &QuestChestRewardPopup::ClaimSkinClick);
    popup.skinPanel = skin.Self().Hide();
    popup.cAnim = AddCurrencyAnim(popup);
}

/// A chest that the sample's list can open, whatever the track holds.
void FillChestSample(QuestChestRewardPopup& popup) {
    QuestChestData chest;
    chest.chestName = "SilverChest";
    chest.bigIcon = chest.smallIcon = Sprite("chest_silver");
    chest.xpRequirAmount = 100;
    // The first entry settles the type as std::pair, which the braced ones then take.
    for (const auto& [type, amount] :
         {std::pair(RewardType::Cash, 2500), {RewardType::Gem, 20}, {RewardType::Ticket, 2}}) {
        Quillmont::ChestRewardData reward;
        reward.Type = type;
        reward.Amount = amount;
        chest.ChestRewardData.push_back(reward);
    }
    popup.FillPopup(chest);
}

/// A list with a finished quest, one half done and one claimed, and a chest on its way.
void FillListSample(DailyQuestPopup& popup) {
    if (const Ref<QuestManager> service = QuestManager::Instance()) {
        // Quests 1 to 3 are changed below, so the list needs at least four. Quest 0 stays as it
        // is.
        if (const QuestHolder* list = service->GetQuestList(0); list && list->quests.size() > 3) {
            list->quests[1]->CurrentAmount = list->quests[1]->RequiredAmount;
            list->quests[2]->CurrentAmount = list->quests[2]->RequiredAmount / 2;
            list->quests[3]->rewardCollected = true;
        }
        service->questListIndex = 0;
        // The amount comes first, then the list. Progress that is already there is kept, which the
        // "DailyQuestPopupClaimed" sample relies on.
        if (PlayerprefManager::GetQuestXpCount(0) == 0) PlayerprefManager::SetQuestXpCount(30, 0);
    }
    popup.Initialized();
}

} // namespace

void RegisterQuestWindows() {
    RegisterWindow<DailyQuestPopup>(WindowType::DailyQuestPopup, BuildDailyQuestPopup, FillListSample);
    RegisterWindow<QuestChestRewardPopup>(WindowType::QuestChestReward, BuildChestRewardPopup, FillChestSample);
    // The end of the list, where the claimed quests are, with a chest ready to open.
    RegisterWindowSample({"DailyQuestPopupClaimed", [] {
                              // Set before the window is shown: FillListSample then finds a count
                              // other than zero and does not put 30 in its place.
                              PlayerprefManager::SetQuestXpCount(1000, 0);
                              const Ref<DailyQuestPopup> popup = WindowHelper::Show<DailyQuestPopup>(
                                  WindowType::DailyQuestPopup, WindowShowType::REPLACE_CURRENT, FillListSample);
                              if (popup && !popup->poolList.empty()) {
                                  popup->parent->FindInParents<ScrollView>()->ScrollTo(popup->poolList.back()->Self());
                              }
                          }});
}

void BuildToDoOnBoard(Object& root, MainPanel& hud) {
    auto& onBoard = root.Add<OnBoardUiPopUp>();
    onBoard.id = MissionID::OnBoardToDo;
    AddButtonIntroduction(root, "todo", *hud.missionBtn, Sprite("todo"), Sprite("todo"), "ToDoOnBoardDesc",
                          [&](Button& button) {
                              // One press both ends the mission and does what the HUD's quest
                              // button does.
                              button.onClickAuthored.Add(onBoard, &OnBoardUiPopUp::EndMission);
                              button.onClickAuthored.Add(hud, &MainPanel::OnQuestButtonClick);
                          });
    // The lit copy stands over the HUD's button, badge and all.
    AddQuestBadge(root.FindChild("todo")->Get<Button>());
}

// MissionButton gets the badge's face to show or hide and its label for the count. The badge
// starts hidden, so the "0" is not seen at first.
void AddQuestBadge(Button& button) {
    auto& badge = button.Self().Add<MissionButton>();
    const LabelParts count = Kit::AddBadge(button, "0");
    badge.notification_GO = count.face.Self().Hide();
    badge.notification_text = count.label;
}

} // namespace Quillmont
