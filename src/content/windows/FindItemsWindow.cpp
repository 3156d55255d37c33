/*
 * Builds the window of a find-the-items minigame out of data/FindItems.json and registers it for
 * its window type. BuildFindItems makes the popup frame, puts a MiniGameManager on a child that
 * fills the body, and sets its rules, pictures and texts. The helpers then draw the board, the
 * list of kinds and the reward card, and store in the manager what they made, so the manager's
 * fields are the state they share. The order matters: AddList takes the kinds and copies the
 * currency animation from the manager, so both are set before it is called.
 */
#include "content/windows/FindItemsWindow.h"

#include "content/windows/PopupFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kernel/OfficeModel.h"
#include "game/minigame/FindItems.h"

namespace Quillmont {
namespace {

using namespace Office2Minigame;

// The window has to hold the whole stack in its body: the board ends at 84 + 420 = 504, the list
// begins 14 lower at 518 and is 62 + 16 = 78 high, so the content ends at 596.
constexpr float kHeight = 690;
constexpr Vec2 kBoard{472, 420};
constexpr float kBoardTop = 84;
constexpr float kListTile = 62;

Data Look() {
    return Data::Load("data/FindItems.json");
}

// Turns each entry of "kinds" into an item, with both picture names derived from its name: "book"
// gives find/book and find/book_black. An entry with a "ratio" of 1.5 gets fixedRatio true and
// 1.5; one without it gets false and 1.
std::vector<MinigameItem> Kinds(const Data& look) {
    std::vector<MinigameItem> kinds;
    for (const Data& kind : look["kinds"].Items()) {
        const auto name = kind.Get<std::string>("name");
        kinds.push_back({.itemName = name,
                         .itemImage = Sprite(fmt::format("find/{}", name)),
                         .black_itemImage = Sprite(fmt::format("find/{}_black", name)),
                         .fixedRatio = kind.Has("ratio"),
                         .heighToWidthRatio = kind.Get("ratio", 1.0f)});
    }
    return kinds;
}

// A spot is a list of x, y and size. The size serves as both width and height, so spots are
// square, and a list shorter than three throws from at().
RectTransform& At(UiParent parent, std::string name, const Data& spot) {
    const auto where = spot.As<std::vector<float>>();
    return AddRect(parent, std::move(name), Place::TopLeft(where.at(0), where.at(1), where.at(2), where.at(2)));
}

/// The picture: a back room of the shop, its shelves crowded with books and odds and ends among which the items hide.
Image& AddBoard(RectTransform& body, MiniGameManager& game, const Data& look) {
    const Data paint = look["board"];
    Image& board =
        AddShape(body, "board", Place::Top(0, kBoardTop, kBoard.x, kBoard.y),
                 {.face = paint.Get<Color>("wall"), .radius = 18, .edge = paint.Get<Color>("edge"), .edgeHeight = 6});
    board.Self().Add<ClipArea>();
    const auto spines = paint.Get<std::vector<Color>>("spines");
    for (const Data& shelf : paint["shelves"].Items()) {
        const auto line = shelf.As<std::vector<float>>(); // x, y, width
        Image& plank = AddShape(board, "shelf", Place::TopLeft(line[0], line[1], line[2], 12),
                                {.face = paint.Get<Color>("plank"), .radius = 4});
        plank.blocksPointer = false;
        // Books stand on the plank in a row, of changing heights and colours.
        for (float x = 4, i = 0; x < line[2] - 14; ++i) {
            const float width = 10 + float(int(i * 7 + line[1]) % 3) * 3;
            const float height = 34 + float(int(i * 11 + line[0]) % 4) * 5;
            // The book's top is its height above the plank's y, so that its foot rests on the
            // plank. The colour index wraps round the list, which therefore needs at least one
            // colour. Like the other decor, a book lets the pointer through to what lies behind
            // it.
            AddShape(board, "spine", Place::TopLeft(line[0] + x, line[1] - height, width, height),
                     {.face = spines.at(size_t(int(i + line[1] / 10)) % spines.size()), .radius = 2})
                .blocksPointer = false;
            x += width + 2;
        }
    }
    for (const Data& clutter : paint["clutter"].Items()) {
        Image& thing = AddImage(At(board, "clutter", clutter["at"]), "picture", Place::Fill(),
                                Sprite(clutter.Get<std::string>("icon")));
        thing.blocksPointer = false;
    }
    for (const Data& spot : look["places"].Items()) {
        // The name takes the count before the new place is added, so the first is place0 and its
        // number is also its index in spawnPositions.
        const std::string name = fmt::format("place{}", game.spawnPositions.size());
        game.spawnPositions.emplace_back(At(board, name, spot).Self());
    }
    return board;
}

// Makes the bare parts of one item to be found, and links them to its InGameItem. Picture and name
// are left blank, since the same template serves every kind.
void BuildItemTemplate(Object& root) {
    root.Add<RectTransform>();
    Image& picture = root.Add<Image>();
    // A switched-off button would otherwise grey the item's picture.
    root.Add<Button>().greysOut = false;
    auto& item = root.Add<InGameItem>();
    item.image = picture;
    item.text = AddText(root, "name", Place::Fill(), "", Theme::Get().name.Sized(18));
}

// Adds one tile for each kind, in the order of `kinds`, so itemUIs[i] belongs to kinds[i]. The
// well is 16 higher than a tile, which the margin of 8 on each side uses up.
void AddList(RectTransform& body, MiniGameManager& game, const std::vector<MinigameItem>& kinds, float top) {
    const Theme& theme = Theme::Get();
    Image& well = AddShape(body, "list", Place::Top(0, top, kBoard.x, kListTile + 16), theme.well);
    LayoutGroup& row = AddRow(well, "rows", Place::Fill(8), {.spacing = 10});
    game.ItemUIPanel = row.Self();
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        Image& tile = AddShape(row, fmt::format("row{}", kind), Place::Sized(kListTile, kListTile), theme.row);
        auto& line = tile.Self().Add<ItemUI>();
        line.itemImage = AddImage(tile, "silhouette", Place::Fill(8));
        line.check = AddImage(tile, "check", Place::BottomRight(-6, -6, 30, 30), Sprite("check")).Self();
        line.finish = tile.Self();
        line.cAnim = game.cAnim;
        line.checkSprite = Sprite("check");
        game.itemUIs.emplace_back(line);
    }
}

void AddRewardPanel(RectTransform& body, MiniGameManager& game) {
    const Theme& theme = Theme::Get();
    // The cover fills the body and is added after the board and the list, so it lies over both. It
    // is not hidden here; the manager gets it as rewardPopup.
    Image& cover = AddShape(body, "reward", Place::Fill(), {.face = theme.dimmer, .radius = 20});
    Image& card = Kit::AddPanel(cover, "card", Place::Sized(380, 300));
    AddLocalizedText(card, "title", Place::TopBand(18, 44, 12), "Reward", theme.heading);
    Image& cash = AddImage(card, "cash", Place::Top(-70, 86, 64, 64), Sprite("cash"));
    game.rewardAmount = AddText(card, "points", Place::Top(40, 86, 180, 64), "0", theme.title.Sized(44));
    // Despite its name this is the object of the cash picture; the text with the number is
    // rewardAmount.
    game.rewardAmountTxt = cash.Self();
    MyButton& claim = AddPlainButton(card, "claim", Place::Bottom(0, 24, 220, 72), "Claim");
    claim.button->onClickAuthored.Add(game, &MiniGameManager::GetReward);
    game.claimBtn = claim.button;
    game.rewardPopup = cover.Self();
}

void BuildFindItems(Object& root) {
    const Data look = Look();
    auto& popup = root.Add<MinigamePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "FindItemsTitle", kHeight);
    // The game ends only by the claim, so the card has no close button.
    frame.close.Self().Hide();
    RectTransform& body = frame.body;
    const Theme& theme = Theme::Get();

    // The manager is made last, so that it starts on a finished window.
    Object& host = body.Self().AddChild("game");
    host.Add<RectTransform>().SetPlace(Place::Fill());
    MiniGameManager& game = host.Add<MiniGameManager>();
    game.gameLenght = look.Get<int>("length");
    game.itemAmount = look.Get<int>("amount");
    game.items = Kinds(look);
    game.cAnim = AddCurrencyAnim(popup);
    game.cashSprite = Sprite("cash");
    game.cashTarget = CurrentOffice().cashPos;
    game.inGameItemTemplate = {"findItem", BuildItemTemplate};

    // The first texts come from the manager's own line functions with 0, so their wording has one
    // source. Texts end at 4 + 34 = 38 and the timer runs from 44 to 72, which keeps them clear of
    // the board at 84.
    game.PointsText = AddText(host, "points", Place::TopLeft(12, 4, 220, 34), MiniGameManager::PointsLine(0),
                              theme.name.Sized(24).Aligned(TextAlign::Start));
    game.remainingTimeText = AddText(host, "time", Place::TopRight(12, 4, 240, 34), MiniGameManager::TimeLine(0),
                                     theme.name.Sized(22).Aligned(TextAlign::End));
    Slider& timer = Kit::AddSlider(host, "timer", Place::Top(0, 44, kBoard.x, 28), Tone::Yellow);
    // It shows the time left, and is not to be dragged.
    timer.interactable = false;
    // The handle is an optional part of a slider, hence the test before it is used.
    if (timer.handle) timer.handle->Self().Hide();
    game.timerSlider = timer;
    // The board, list and reward card hang on the body and not on the manager's object, so hiding
    // that object would not hide them.
    game.blackBaord = AddBoard(body, game, look).Self();
    AddList(body, game, game.items, kBoardTop + kBoard.y + 14);
    AddRewardPanel(body, game);
}

} // namespace

void RegisterFindItemsWindow() {
    RegisterWindow<MinigamePopup>(WindowType::Office2MinigamePopup, BuildFindItems, [](MinigamePopup&) {});
}

} // namespace Quillmont
