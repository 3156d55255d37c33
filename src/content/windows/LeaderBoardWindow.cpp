/*
 * Builds the leaderboard window and the introduction that leads to it. The build puts the player's
 * empty entry ahead of the rivals, then makes one list row per entry, a separate pinned row for
 * the player, and a bar with a reward cup at each prize rank. LeaderBoardController carries the
 * shared state, and the helpers store their rows, cups and bar on it or on its popup. Its popup
 * and its list must be set before the helpers run, because the row count and the cup positions
 * come from the list's size.
 */
#include "content/windows/LeaderBoardWindow.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "content/windows/WindowRegistry.h"
#include "engine/scene/Scenes.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/leaderboard/LeaderBoardController.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "game/leaderboard/RankRewardButton.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr float kHeaderHeight = 150;
constexpr float kRowHeight = 64;
// Serves both as the gap between rows and as the list's inset in its well. Seven rows therefore
// need 7 * 64 + 6 * 6 + 2 * 6 = 496, the same as the 7 * 70 + 6 in kWindowHeight.
constexpr float kRowGap = 6;
/// Seven whole rows, which leaves the currency bars in view for the rewards to fly to.
constexpr float kWindowHeight = Kit::kWindowTrim.y + kHeaderHeight + Kit::kGap + 7 * (kRowHeight + kRowGap) + kRowGap;
constexpr float kBarWidth = 400;
constexpr float kCupSize = 68;
constexpr float kRankLabelWidth = 78;
constexpr float kRankLabelGap = 12; ///< At least, between the rank labels of neighbouring cups.
constexpr float kShineTurnSeconds = 8;
constexpr Color kPlayerRow = Color::Hex(0xFFDD6B);

// Shared by the list rows and the pinned row, so both look alike. The texts and the logo begin
// empty, and the returned component refers to them for later filling.
leaderboardRow& AddCompanyRow(UiParent parent, std::string name, const Place& place) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(parent, std::move(name), place, theme.row);
    auto& row = face.Self().Add<leaderboardRow>();
    row.rankTxt = AddText(face, "rank", Place::Left(8, 2, 42, 40), "", theme.name);
    row.iconImage = AddImage(face, "logo", Place::Left(52, 2, 46, 46));
    row.companyNameTxt =
        AddText(face, "name", Place::Fill(106, 4, 132, 8), "",
                theme.name.Sized(21).Aligned(TextAlign::Start).Wrapped().Literal().Overflowing(Overflow::Ellipsis));
    Image& pill = AddShape(face, "revenue", Place::Right(10, 2, 106, 36), theme.counter);
    pill.blocksPointer = false;
    AddImage(pill, "cash", Place::Left(-10, 1, 38, 38), Sprite("cash"));
    row.scoreTxt = AddText(pill, "score", Place::Fill(28, 0, 5, 3), "", theme.tag.Sized(18));
    return row;
}

// Needs board.popUp and a filled board.leaderBoardList: the popup receives one row for each entry,
// the player's included, so 30 rivals give 31 rows.
void AddRanking(LeaderBoardController& board, const RectTransform& body, float width) {
    const Image& well = AddShape(body, "ranking", Place::Fill(0, kHeaderHeight + Kit::kGap, 0, 0), Theme::Get().well);
    const ScrollView& list =
        AddScrollView(well, "list", Place::Fill(kRowGap), ScrollAxis::Vertical, {.spacing = kRowGap});
    for (size_t rank = 1; rank <= board.leaderBoardList.size(); ++rank) {
        board.popUp->rows.emplace_back(
            AddCompanyRow(list.content, fmt::format("row{}", rank), Place::Sized(width - 2 * kRowGap, kRowHeight)));
    }

    // One place serves both the lower marker and the pinned row, so the row starts out exactly on
    // downPoint.
    const Place bottom = Place::BottomBand(kRowGap, kRowHeight, kRowGap);
    auto& situation = well.Self().Add<PlayerRowSituation>();
    situation.upPoint = AddRect(well, "top", Place::TopBand(kRowGap, kRowHeight)).Self();
    situation.downPoint = AddRect(well, "bottom", bottom).Self();
    board.popUp->playerPanel = AddCompanyRow(well, "player", bottom);
    situation.playerRow = board.popUp->playerPanel->Self().Hide();
    situation.playerRow->Get<Image>().color = board.highlightColor;
    // A drag that starts on the pinned row still scrolls the list under it.
    situation.playerRow->Add<CanvasGroup>().blocksPointer = false;
    board.playerRowSituation = situation;
}

Object& AddRewardTip(UiParent parent, const CupInfo& cup) {
    // Each comparison adds 1 when that reward exists, so the tip is 16 + 66 = 82 wide for one kind
    // and 148 for both.
    const int kinds = (cup.gemReward > 0) + (cup.ticketReward > 0);
    const Image& tip = Kit::AddPanel(parent, "reward", Place::Bottom(0, -70, 16 + 66 * float(kinds), 46));
    const LayoutGroup& row = AddRow(tip, "row", Place::Fill(4, 0, 4, 4));
    for (const auto& [icon, amount] : {std::pair("gem", cup.gemReward), std::pair("ticket", cup.ticketReward)}) {
        if (amount == 0) continue;
        AddImage(row, icon, Place::Sized(32, 32), Sprite(icon));
        AddText(row, fmt::format("{}Num", icon), Place::Sized(32, 32), std::to_string(amount),
                Theme::Get().name.Sized(21));
    }
    return tip.Self().Hide();
}

// The fraction of the bar at which a rank stands: with 20 entries, rank 1 gives 0.95, rank 5 gives
// 0.75 and rank 20 gives 0. The list must not be empty, which the player's own entry ensures.
float ShareOf(const LeaderBoardController& board, const CupInfo& cup) {
    return 1 - float(cup.rank) / float(board.leaderBoardList.size());
}

/// As wide as the closest two cups leave their labels room for, in either language.
float RankLabelWidth(const LeaderBoardController& board, const std::vector<CupInfo>& cups) {
    // Compares every pair, so the cups need not be sorted by rank. With 20 entries, ranks 1 and 5
    // stand 0.2 * 400 = 80 apart, so the labels shrink from 78 to 80 - 12 = 68.
    float width = kRankLabelWidth;
    for (size_t i = 0; i < cups.size(); ++i) {
        for (size_t j = i + 1; j < cups.size(); ++j) {
            const float apart = std::abs(ShareOf(board, cups[i]) - ShareOf(board, cups[j])) * kBarWidth;
            width = std::min(width, apart - kRankLabelGap);
        }
    }
    return width;
}

/// The cup stands above the point of the bar that its rank fills.
void AddCup(LeaderBoardController& board, const Image& header, const CupInfo& info, float labelWidth) {
    // The cup's place counts from the header's middle, as the bar's does, hence the 0.5: a share
    // of 0.95 puts it 0.45 * 400 = 180 to the right, and a share of 0 puts it at the bar's left
    // end, -200.
    const float share = ShareOf(board, info);
    const RectTransform& stand =
        AddRect(header, info.cupName, Place::Top((share - 0.5f) * kBarWidth, 14, kCupSize, kCupSize));
    auto& cup = stand.Self().Add<RankRewardButton>();
    cup.cupInfo = info;
    cup.lController = board;

    cup.shine =
        AddShape(
            stand, "shine", Place::Fill(-5),
            {.face = kPlayerRow, .radius = ShapeStyle::kRound, .edge = Color{}, .pattern = ShapeStyle::Pattern::Rays})
            .Self()
            .Hide();
    Tween::Spin(*cup.shine, {0, 0, -360}, kShineTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
    cup.btn = Kit::MakeButton(AddImage(stand, "cup", Place::Fill(), Sprite(info.icon)));
    // The cup cannot be clicked until other code enables it, and greysOut is off so that it keeps
    // its full colours meanwhile.
    cup.btn->interactable = false;
    cup.btn->greysOut = false;
    cup.btn->onClickAuthored.Add(cup, &RankRewardButton::claimReward);
    cup.mark = AddImage(stand, "mark", Place::BottomRight(-6, -2, 34, 34), Sprite("check")).Self().Hide();
    cup.mark->Add<SpringUp>();
    Localize(AddText(stand, "rank", Place::Bottom(0, -62, labelWidth, 26), "", Theme::Get().note.Sized(18).Fitted()),
             "LeaderBoardCupRank", fmt::format("XX{}", info.rank));
    cup.tooltip = AddRewardTip(stand, info);
    // Above the cups that stand next to it.
    cup.Listen(cup.btn->onClickAuthored, [&cup] { cup.Self().SetParent(cup.Self().Parent(), Keep::LocalPose); });
    board.cups.emplace_back(cup);
}

void BuildLeaderBoardPopup(Object& root) {
    const LeaderBoardData& data = LeaderBoardData::Load();
    auto& popup = root.Add<LeaderBoardPopup>();
    const PopupFrame frame = AddPopupFrame(popup, WordIDs::LeaderBoard, kWindowHeight);

    auto& board = root.Add<LeaderBoardController>();
    // Set before AddRanking, which stores the rows through it.
    board.popUp = popup;
    board.closeBtn = frame.close.Self();
    board.highlightColor = kPlayerRow;
    // The player comes first, so that drawing level with a rival earns its rank, as the HUD's badge promises.
    board.leaderBoardList.emplace_back();
    board.leaderBoardList.insert(board.leaderBoardList.end(), data.rivals.begin(), data.rivals.end());
    AddRanking(board, frame.body, Kit::kWindowWidth - Kit::kWindowTrim.x);

    Image& header = AddShape(frame.body, "cups", Place::TopBand(0, kHeaderHeight), Theme::Get().stage);
    header.shape.pattern = ShapeStyle::Pattern::Rays;
    board.filler = Kit::AddBar(header, "bar", Place::Top(0, 92, kBarWidth, 22)).fill;
    const float labelWidth = RankLabelWidth(board, data.cups);
    for (const CupInfo& cup : data.cups) AddCup(board, header, cup, labelWidth);
    board.cAnim = AddCurrencyAnim(popup);
}

void FillSample(LeaderBoardPopup&) {
    PlayerprefManager::SetFirstOpeningLeaderBoard(1000);
    Revenue::SetTotalRevenue(24000);
}

} // namespace

void RegisterLeaderBoardWindow() {
    RegisterWindow<LeaderBoardPopup>(WindowType::LeaderBoardPopup, BuildLeaderBoardPopup, FillSample);
    // The introduction is an object in the scene, not a registered window, so the sample looks it
    // up, hidden ones included, and needs a scene that holds one.
    RegisterWindowSample(
        {"LeaderBoardOnBoard", [] { Scenes::Find<LeaderBoardOnBoard>(Hidden::Include)->Self().Show(); }});
}

// hud.leaderBoardBtn must be set by now, as it is dereferenced here. Each button handed to the
// callback gets both actions, the end of the introduction first.
void BuildLeaderBoardOnBoard(Object& root, MainPanel& hud) {
    auto& onBoard = root.Add<LeaderBoardOnBoard>();
    AddButtonIntroduction(root, "trophy", *hud.leaderBoardBtn, Sprite("trophy"), Sprite("model:stations/leaderboard"),
                          WordIDs::LeaderBoardOnBoardDesc, [&](Button& button) {
                              button.onClickAuthored.Add(onBoard, &LeaderBoardOnBoard::EndCommandGameFlow);
                              button.onClickAuthored.Add(hud, &MainPanel::OpenLeaderBoard);
                          });
}

} // namespace Quillmont
