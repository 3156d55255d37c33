/*
 * Builds the customisation window: a preview stage on top, a grid of decor packs below it and one
 * place at the foot for the action buttons. Each cell carries an EnvironmentItem that receives its
 * parts and the cell's click, while CustomePopup receives the cells, the preview and the buttons.
 * The cells are made blank, one for each entry in the data, and their words, icons and states are
 * left to those components. Two tutorial hands are placed last, since they hang on a cell and a
 * button made before.
 */
#include "content/windows/DecorWindow.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "game/custom/CustomePopup.h"
#include "game/hud/ButtonHighlighter.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 800;
// The width left inside the frame, which the columns share.
constexpr float kWidth = Kit::kWindowWidth - Kit::kWindowTrim.x;
constexpr float kStageHeight = 180;
constexpr float kCellHeight = 214;
constexpr float kButtonHeight = 74;
constexpr int kColumns = 2;

/// A word in a pill at the foot of a cell, for its state.
/// `mark` leaves room at the start for a mark over the edge, so that no language's words run under it.
Object& AddState(UiParent cell, std::string name, TextId text, const ShapeStyle& style, float mark = 0) {
    const Image& face = AddShape(cell, std::move(name), Place::Bottom(0, 10, 150, 40), style);
    // With a mark of 14 the label starts at 22 instead of 8.
    AddLocalizedText(face, "label", Place::Fill(8 + mark, 2, 8, 2), std::move(text),
                     Theme::Get().tag.Sized(20).Fitted());
    return face.Self();
}

// Places the cell by its index, row by row. Index 3, for example, is column 3 % 2 = 1 and row 3 /
// 2 = 1: one cell and one gap from the left, and one cell and one gap below the first row. Its
// object is named "pack4", as names count from 1.
EnvironmentItem& AddCell(UiParent parent, size_t index) {
    const Theme& theme = Theme::Get();
    const float width = (kWidth - Kit::kGap * (kColumns - 1)) / kColumns;
    const float x = float(index % kColumns) * (width + Kit::kGap);
    const float y = kStageHeight + Kit::kGap + float(index / kColumns) * (kCellHeight + Kit::kGap);
    Image& face =
        AddShape(parent, fmt::format("pack{}", index + 1), Place::TopLeft(x, y, width, kCellHeight), theme.row);
    auto& cell = face.Self().Add<EnvironmentItem>();
    cell.bg = face;
    cell.bgColours = {Color::Hex(0xEAF6FF), theme.row.face, Color::Hex(0xFFF0B8)};
    cell.selectBtn = Kit::MakeButton(face);
    cell.selectBtn->onClickAuthored.Add(cell, &EnvironmentItem::ClickPack);
    // Icon, name and two lines of description stand above the pill at the foot, with a gap before it.
    cell.icon = AddImage(face, "icon", Place::Top(0, 6, 86, 86));
    cell.tutPoint = AddRect(*cell.icon, "tutPoint").Self();
    cell.title = AddLocalizedText(face, "title", Place::TopBand(90, 30, 8), {}, theme.name.Sized(21).Fitted());
    cell.description =
        AddLocalizedText(face, "description", Place::TopBand(118, 40, 10), {}, theme.note.Sized(15).Wrapped());
    // The price and the three state pills below share this spot at the foot, and none of them is
    // hidden here. The item has to pick which one shows, or they lie on top of each other.
    Image& price = AddShape(face, "price", Place::Bottom(0, 10, 140, 40), theme.counter);
    cell.amountBack = price;
    cell.amountIcon = AddImage(price, "icon", Place::Left(-8, 0, 40, 40), Sprite("cash"));
    cell.amountTxt = AddText(price, "amount", Place::Fill(34, 2, 8, 2), "", theme.price.Sized(22).Fitted());
    cell.getFreeObj = AddState(face, "free", "DecorFree", theme.ButtonShape(Tone::Green));
    cell.soldImg = AddState(face, "owned", "DecorOwned", theme.ButtonShape(Tone::Blue));
    // The check starts 14 outside the pill and is 34 wide, so it covers the first 20; the label
    // begins at 22, just clear of it.
    cell.selected = AddState(face, "inUse", "DecorInUse", theme.ButtonShape(Tone::Orange), 14);
    AddImage(*cell.selected, "check", Place::Left(-14, 0, 34, 34), Sprite("check"));
    cell.lockImg = AddImage(face, "lock", Place::TopRight(8, 8, 34, 34), Sprite("lock")).Self().Hide();
    // An empty object with nothing to draw, which gives the item something to switch.
    cell.reachImg = AddRect(face, "reach").Self().Hide();
    return cell;
}

void BuildCustomPopup(Object& root) {
    auto& popup = root.Add<CustomePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "CaptionDecor", kHeight);
    const RectTransform& tab = AddRect(frame.body, "environment", Place::Fill());
    popup.environmentObj = tab.Self();
    const Image& stage = Kit::AddStage(tab, "stage", Place::TopBand(0, kStageHeight));
    popup.previewIcon = AddImage(stage, "preview", Place::Center(0, 0, 164, 164));
    popup.defaultIcon = Sprite("decor/default_preview");
    // Just the number of entries matters here; their contents are not read. Cell and entry
    // correspond by index, so both must keep the same order.
    const size_t cells = Data::Load("data/Environment.json")["list"].Items().size();
    for (size_t index = 0; index < cells; ++index) popup.environmentList.emplace_back(AddCell(tab, index));

    // Shared by the slot, the buy button and the use button, which therefore take turns.
    const Place foot = Place::Bottom(0, 2, 240, kButtonHeight);
    ButtonSlot& slot = AddButtonSlot(tab, foot, "DecorPick");
    MyButton& buy = AddCashButton(tab, "buy", foot);
    buy.button->onClickAuthored.Add(popup, &CustomePopup::BuyEnvironmentBtnClick);
    popup.buyEnvironmentBtn = buy.button;
    popup.buyPriceTxt = buy._text;
    popup.buyPriceIcon = buy._icon;
    popup.buttonHighlighter = buy.Self().Add<ButtonHighlighter>();
    MyButton& use = AddPlainButton(tab, "use", foot, "DecorUse", Tone::Blue);
    use.button->onClickAuthored.Add(popup, &CustomePopup::ChangeEnvironment);
    popup.selectEnvironmentBtn = use.button;
    // The slot can be given its buttons only now, as it is added before them and so lies beneath.
    slot.buttons = {buy.button->Self(), use.button->Self()};

    // The introduction's hands rest on the lower edges, below the words.
    constexpr int kHandOrder = 13;
    popup.closeBtn = frame.close;
    // The hand points at the first pack, so the data needs at least one entry: at(0) fails on an
    // empty list. The spot has no size and serves as an anchor alone.
    popup.hand = AddTutorialHand(AddRect(*popup.environmentList.at(0)->tutPoint, "spot", Place::Bottom(20, -20, 0, 0)),
                                 kHandOrder);
    popup.buyHand = AddTutorialHand(AddRect(*buy.button, "spot", Place::Bottom(50, 5, 0, 0)), kHandOrder);
}

} // namespace

void RegisterDecorWindow() {
    RegisterWindow<CustomePopup>(WindowType::CustomPopup, BuildCustomPopup);
}

} // namespace Quillmont
